#include "fishing/shell/notices.h"

#include "fishing/shell/game_logger.h"

namespace Fish {

void ShowMessageBox(const std::string& text) { GameLogger::Info(text); }

void ShowToast(const std::string& text) { GameLogger::Info(text); }

}  // namespace Fish
