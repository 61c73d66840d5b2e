local Balances = require("Hall/Balances")
local Entries = require("Hall/Entries")
local Player = require("Data/Player")
local Signals = require("Core/Signals")
local Ui = require("Core/Ui")

local HallView = Engine.class()

local MUSIC = "Assets/AssetsMJ/ABRes/Audio/Music/teahouse.ogg"

function HallView:OnCreate()
    self.nodes = {}
    for _, entry in ipairs(Entries) do self:AddEntry(entry) end
    Ui.SetText(self, "Notice/Text", require("Data/Notice"))

    Signals.On("PlayerChanged", function() self:ShowPlayer() end, self)
    Signals.On("EntriesChanged", function() self:ShowEntries() end, self)
    self:ShowPlayer()
    self:ShowEntries()
    AudioManager.Instance:StartPlayBgAudio(MUSIC)
end

function HallView:AddEntry(entry)
    local node = Ui.Copy(Ui.Node(self, entry.tool and "Tools/Tool" or "Cards/Card"), entry.name)
    self.nodes[entry] = node
    Ui.SetText(node, entry.tool and "Text" or "Title", entry.title)
    Ui.SetSprite(node, "Assets/AssetsMJ/ABRes/Art/" .. entry.art .. ".png")
    Ui.OnClick(node, nil, function() Entries.Open(entry.name) end)
    if entry.attach then entry.attach(node, self) end
end

function HallView:ShowEntries()
    for entry, node in pairs(self.nodes) do
        if entry.note then Ui.SetText(node, "Note", type(entry.note) == "function" and entry.note() or entry.note) end
        node:Get("RedDot"):SetActive(entry.dot ~= nil and entry.dot())
    end
end

function HallView:ShowPlayer()
    Ui.SetText(self, "Bar/Player/Name", Player.name)
    Ui.SetText(self, "Bar/Player/Id", Player.userId and ("ID %d"):format(Player.userId) or "")
    Balances.Show(self)
end

return HallView
