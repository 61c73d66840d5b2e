local Ui = require("Core/Ui")

local DeveloperMenu = Engine.class()

function DeveloperMenu:OnCreate()
    Ui.SetUpDialog(self)
    local pattern = Ui.Node(self, "Panel/List/Viewport/Content/Row")
    for _, entry in ipairs(require("Hall/DeveloperEntries")) do
        local row = Ui.Copy(pattern, entry.name)
        Ui.SetText(row, "Text", entry.title)
        Ui.OnClick(row, nil, function()
            self.ref:DestroyUI()
            entry.action()
        end)
    end
end

return DeveloperMenu
