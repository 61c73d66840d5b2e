#pragma once

#include <string>
#include <string_view>

#include "framework/core/singleton.h"

namespace Halmora {

/// Arithmetic on balances, which may exceed 64 bits and so travel as texts. An operand is a whole number in ASCII
/// digits, without a sign or leading zeros; any other text gives a meaningless result. Scripts use this spelling.
class MJGlodUtils : public VelKit::Singleton<MJGlodUtils> {
public:
    using Number = std::string_view;

    /// 1, 0 or -1. The longer text is the larger.
    static int32_t Compare(Number a, Number b);
    static std::string Add(Number a, Number b);
    /// A negative result starts with "-".
    static std::string Sub(Number a, Number b);

    static bool CheckZero(Number s) { return s.find_first_not_of('0') == Number::npos; }
    static bool CheckNegative(Number s) { return s.starts_with('-'); }
    static std::string Reverse(Number s) { return {s.rbegin(), s.rend()}; }
    static int32_t CharToInt(char ch) { return ch - '0'; }
};

}  // namespace Halmora
