/*
 * Lets the player pick a language by tag and stores it on confirmation; until then the pick lives
 * only in the string that chooseLang shares.
 */
#include "fishing/shell/boot/select_language.h"

#include "fishing/shell/global.h"
#include "fishing/shell/utils.h"
#include "platform/core/lasting.h"

namespace Fish {

using namespace Platform;

namespace {

constexpr std::array<std::string_view, 3> kLanguages{"CN", "TW", "EN"};

/// A code that is unknown counts as the last.
int32_t IndexOfLanguage(const std::string& code) {
    // The search leaves out the last entry, so a miss ends on it and the index is always valid:
    // "tw" gives 1, while "EN" and "FR" both give 2.
    return static_cast<int32_t>(std::find(kLanguages.begin(), kLanguages.end() - 1, ToUpper(code)) -
                                kLanguages.begin());
}

}  // namespace

std::string& SelectLanguage::chooseLang() {
    static Lasting<std::string> code;
    return *code;
}

void SelectLanguage::OnStart() {
    const int32_t current = IndexOfLanguage(Global::Get().lang);
    At(Img_title, current)->Node()->SetActive(true);
    TagGroup->OnTagChange = {this, &SelectLanguage::OnTagValueChanged};
    TagGroup->SetStartToggle(current);
    // Comes after SetStartToggle, so the stored code stands even if the toggle reports a change.
    chooseLang() = curLang = Utils::GetString("lang", Global::Get().lang);
}

void SelectLanguage::OnTagValueChanged(int32_t index) {
    if (index >= 0 && index < std::ssize(kLanguages)) chooseLang() = At(kLanguages, index);
}

void SelectLanguage::OnBtnChoose() {
    Log::Info("首次确认选择语言为:{}", chooseLang());
    Utils::SetLang(chooseLang());
}

void SelectLanguage::TranslateUI() { Tmp_tip->SetText(Config::Str("string_choose_language_tip1")); }

}  // namespace Fish
