-- What every view does with its nodes. A path counts from a node, or from a window's object.
local Ui = {}

local CLICK_SOUND = "Assets/AssetsMJ/ABRes/Audio/Common/button_click_sound.wav"

function Ui.Node(from, path)
    local node = type(from) == "table" and from.ref.node or from
    return path and node:Get(path) or node
end

function Ui.SetText(from, path, text)
    Ui.Node(from, path):GetComponent(Label).text = text
end

function Ui.SetSprite(node, location)
    CommonInterfaceToLua.LoadSprite(location, function(sprite)
        if not Runtime.IsNull(node) then node:GetComponent(Image).sprite = sprite end
    end)
end

function Ui.OnClick(from, path, action)
    Ui.Node(from, path):GetComponent(Button).clicked:AddListener(function()
        AudioManager.Instance:StartPlayEffectAudio(CLICK_SOUND)
        action()
    end)
end

-- Adds an active copy of a hidden node after its siblings.
function Ui.Copy(pattern, name)
    local node = Scene.Instantiate(pattern, pattern.parent)
    node.name = name
    node:SetActive(true)
    return node
end

-- Pops a window that extends Kit/Dialog in, and has its close button and its mask destroy it.
function Ui.SetUpDialog(view)
    local function close() view.ref:DestroyUI() end
    Ui.OnClick(view, "Panel/Close", close)
    Ui.OnClick(view, "Mask", close)

    local panel = Ui.Node(view, "Panel")
    panel.localScale = Vector3(0.9, 0.9, 1)
    Tweens.Scale(panel, Vector3(1, 1, 1), 0.18):SetEase(Ease.BackOut)
end

function Ui.Toast(text, seconds)
    UIManager.OpenUIAsyn("Toast", nil, { text = text, seconds = seconds or 2 })
end

function Ui.Confirm(message, confirmed)
    UIManager.OpenUIAsyn("ConfirmDialog", nil, { message = message, confirmed = confirmed })
end

return Ui
