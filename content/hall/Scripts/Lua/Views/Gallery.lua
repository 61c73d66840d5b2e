-- Shows one of its pages at a time.
local Ui = require("Core/Ui")

local Gallery = Engine.class()
Gallery.title = "效果画廊"
Gallery.pages = require("Gallery/Pages")

function Gallery:OnCreate()
    -- A stage brings the main camera, and must not be drawn by the hall's as well.
    self.hallCamera = Scene.Find("Camera3d")
    self.hallCamera:SetActive(false)
    Ui.OnClick(self, "Bar/Back", function() self.ref:DestroyUI() end)

    local pattern = Ui.Node(self, "List/Viewport/Content/Row")
    for _, row in ipairs(self.pages) do
        local button = Ui.Copy(pattern, row.name)
        Ui.SetText(button, "Text", row.title)
        Ui.OnClick(button, nil, function() self:Open(row) end)
    end
    self:Open(self.pages[1])
end

function Gallery:OnDispose()
    self:Leave()
    if not Runtime.IsNull(self.hallCamera) then self.hallCamera:SetActive(true) end
end

function Gallery:Leave()
    local page = self.page
    self.page = nil
    if not page then return end
    if page.leave then page.leave() end
    if page.stage then Scene.DestroyNow(page.stage) end
    if page.panel then Scene.DestroyNow(page.panel) end
end

-- Makes the page's stage or panel, if it has one, and goes on unless the page was left meanwhile.
function Gallery:Load(page, part, folder, name, loaded)
    if not name then return loaded() end
    UIManager.CreateModel("Assets/Gallery/" .. folder .. "/" .. name .. ".template", function(instance)
        if self.page ~= page then return Scene.DestroyNow(instance) end
        page[part] = instance
        loaded()
    end)
end

function Gallery:Open(row)
    self:Leave()
    local page = {}
    self.page = page
    self:Load(page, "stage", "Stages", row.stage, function()
        self:Load(page, "panel", "Panels", row.panel, function()
            if page.panel then page.panel:SetParent(Ui.Node(self, "Body"), Keep.Local) end
            Ui.Node(self, "Backdrop"):SetActive(not page.stage)
            Ui.SetText(self, "Bar/Title", self.title .. " · " .. row.title)
            Ui.SetText(self, "Note", row.note or "")
            page.leave = row.show and row.show(page)
        end)
    end)
end

return Gallery
