#pragma once
// What the two order dialogs share: the customer's three fields, filled from the settings ("Order":
// "First", "Last", "Mail"), checked in their fixed order and saved as typed.

#include <QString>

namespace platform {
class Guard;
class TextBox;
}

namespace ordercustomer {

struct Fields {
    platform::TextBox* first;
    platform::TextBox* last;
    platform::TextBox* mail;
};

// The saved customer data into the fields, the first name selected.
void Fill(const Fields& f);
// For the activation of a dialog shown after its Fill (pending, then cleared): the caret into the
// first name, its whole text selected, so that what the user types first replaces it (the dialog's
// own surface would take the keys otherwise). Errors go to the handler under `location`.
void FocusFirstOnce(bool& pending, const QString& location, const Fields& f);
// The first check that fails shows its message (section's "CheckFirst", "CheckLast", "CheckMail",
// then [frmOrderInternet] "InvalidMail") and takes the focus to its field; true when all pass. Only
// the empty string is empty: blanks pass.
bool Check(platform::Guard& g, const Fields& f, const QString& section);
void Save(platform::Guard& g, const Fields& f);

} // namespace ordercustomer
