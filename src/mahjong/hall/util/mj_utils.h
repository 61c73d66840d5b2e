#pragma once

#include "framework/core/singleton.h"
#include "mahjong/hall/util/url_image.h"
#include "platform/core/date_time.h"

namespace Halmora {

/// What hall views share: buttons, remote pictures, players' heads and dates. Main thread only.
class MJUtils : public VelKit::Singleton<MJUtils> {
public:
    using Node = const Ref<SceneObject>&;
    using Text = const std::string&;

    MJUtils();

    /// These make the action the node's only click, with the close sound or the button sound. A click is dropped
    /// within `interval` seconds of the last accepted one on any button bound here; `Util` counts its own apart.
    void AddCloseButtonListener(Node node, Callback action, float interval = 0.2f);
    void AddButtonListener(Node node, Callback action, const Value& effect = {}, float interval = 0.2f);
    float GetSFXVolume() const;

    /// Shows the picture through the object's `URLImage`. An object without an area becomes a square of `defaultSize`.
    void SetAsynImage(Node object, Text url, URLImageSizeType sizeType = URLImageSizeType::NativeSizeScale,
                      float defaultSize = 130);
    /// Shows the animated head that the item stands for, or else the picture.
    void SetHeadIcon(Text url, Node node, int32_t itemId);
    /// Replaces the node's children with the head frame of that id. Scripts call it by this spelling.
    void SetHeadFream(int32_t id, Node node, float scale);
    /// Destroys the children whose names contain `name`.
    void RemoveAllChild(Node node, Text name = "");

    /// These take whole seconds since 1970, and throw for any other text. They give the local time, "03/07", "09:05".
    Platform::DateTime GetDateTime(Text seconds) const;
    std::string GetDataString(Text seconds) const;
    std::string GetTimeString(Text seconds) const;

    /// Whether the screen is at least 2:1; or, without `isLong`, whether it is squarer than 16:10.
    bool GetDevice(bool isLong) const;

private:
    static int64_t& LastClickTime() { return Instance()->lastClickTime; }

    int64_t lastClickTime;
};

/// One variable of a script, as text.
struct LuaValueInfo {
    std::string name;
    std::string valueType;
    std::string valueStr;
    bool isValue = false;
};

}  // namespace Halmora
