-- A ripple under the finger. Its parameter is the place of the touch, in pixels.
local Ui = require("Core/Ui")

local ClickPanel = Engine.class()

local SECONDS = 0.3

function ClickPanel:SetParam(touch)
    local ripple = Ui.Node(self, "Ripple")
    local image, area = ripple:GetComponent(Image), self.ref:GetComponent(RectTransform)
    local size = area.rect
    image.rectTransform.anchoredPosition =
        Vector2((touch.x / Screen.width - 0.5) * size.width, (touch.y / Screen.height - 0.5) * size.height)
    ripple.localScale = Vector3(0.3, 0.3, 1)
    image.alpha = 1

    self.ref:Sequence("ripple")
        :Append(Tweens.Scale(ripple, Vector3(1, 1, 1), SECONDS))
        :Join(Tweens.Property(image, "alpha", 0, SECONDS))
        :AppendCallback(function() UIManager.CloseUI(self.ref) end)
end

return ClickPanel
