#pragma once

#include <string>

// How the shell speaks to the player. A text that is a key of the language table is translated.
// Where there is no popup layer, the text is logged.
namespace Fish {

/// Opens a new message box with an OK button.
void ShowMessageBox(const std::string& text);
/// For two seconds.
void ShowToast(const std::string& text);

}  // namespace Fish
