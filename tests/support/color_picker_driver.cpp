#include "support/color_picker_driver.h"

namespace testsupport {

void AnswerPickerWithCell(int) {}
void AnswerPickerWithEscape() {}
void AnswerPickerThroughDialog(int) {}
int PickersShown() { return 0; }

} // namespace testsupport
