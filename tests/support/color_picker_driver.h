#pragma once
// The colour picker in tests, answered as a person would: the next pop-up that opens gets a left
// click on a cell, Escape, or a right click whose colour dialog answers a colour. A pop-up that opens
// with no answer waiting is cancelled at once and fails the test, so that no test waits on it.

namespace testsupport {

void AnswerPickerWithCell(int cell);
void AnswerPickerWithEscape();
void AnswerPickerThroughDialog(int colour);
// Pop-ups opened since the last call, and forgets them.
int PickersShown();

} // namespace testsupport
