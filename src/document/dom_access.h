#pragma once
// Loading XML into a document, with the parse error shown to the user in one form.
//
// Defined here in the header: the start-up, which sits below the document store, parses the web
// service's reply with it before any album exists.

#include "app/edition.h"
#include "app/ui_texts.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/strings.h"
#include "platform/xml.h"

#include <QString>

namespace modGlobal {

// The message of a failed parse: the captions of [frmVendaro], each with the parser's value. A
// document refused unread (missing, a link, a device, too large) has no line, position or source
// text: those lines are left out.
inline QString ParseErrorMessage(const platform::XmlParseError& e) {
    const auto caption = [](const char* key) { return GetFromINI(QStringLiteral("frmVendaro"), QString::fromLatin1(key)); };
    const QString& crlf = platform::vbCrLf;
    QString message = caption("oDOM.parseError") + crlf + crlf;
    if (e.line > 0) message += caption("oDOM.parseError.Line") + u' ' + QString::number(e.line) + crlf;
    if (e.linepos > 0) message += caption("oDOM.parseError.linepos") + u' ' + QString::number(e.linepos) + crlf;
    if (!e.srcText.isEmpty()) message += caption("oDOM.parseError.srcText") + u' ' + e.srcText + crlf;
    return message + caption("oDOM.parseError.errorCode") + u' ' + QString::number(e.errorCode) + crlf +
           caption("oDOM.parseError.reason") + u' ' + e.reason;
}

// Runs one load of the document (`load` answers whether it parsed) under the location's guard. True
// when it parsed; otherwise one critical message box titled with the brand name tells where and why,
// and the answer is false. Every load that shows its own message goes through here.
template <class Load>
bool LoadWithMessage(const QString& location, const platform::XmlDocument& doc, Load&& load) {
    platform::Guard g(location);
    bool parsed = false;
    g.Step([&] { parsed = load(); });
    if (parsed) return true;
    g.Step([&] { platform::MsgBox(ParseErrorMessage(doc.parseError()), platform::vbCritical, sBrandName); });
    return false;
}

// Parses text into the document, with the message of LoadWithMessage. The documents load
// synchronously, unvalidated and without resolving external references, always.
inline bool DOMLoadXML(platform::XmlDocument& doc, const QString& text) {
    return LoadWithMessage(QStringLiteral("modGlobal:DOMLoadXML"), doc, [&] { return doc.LoadXML(text); });
}

} // namespace modGlobal
