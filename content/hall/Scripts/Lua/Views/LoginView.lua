local json = require("cjson.safe")
local Ui = require("Core/Ui")

local LoginView = Engine.class()

local MUSIC = "Assets/AssetsMJ/ABRes/Audio/Music/teahouse.ogg"
local areSdksStarted = false

-- The SDKs collect data, so none may start before the terms are accepted.
local function setAccepted(isAccepted)
    DataStorage.SaveInt(DataStorage.AGREELOGIN, isAccepted and 1 or 0)
    if not isAccepted or areSdksStarted then return end
    areSdksStarted = true
    Util.InitSdksAboutSpecification()
end

function LoginView:OnCreate()
    self.agree = Ui.Node(self, "down/Agree"):GetComponent(Toggle)
    self.agree.valueChanged:AddListener(setAccepted)
    Ui.OnClick(self, "GuestLogin", function() self:LogIn() end)

    local content = json.decode(CommonInterfaceToLua.Application_Version())
    Ui.SetText(self, "Version", content and "v" .. content.version or "")
end

function LoginView:OnStart()
    self.agree.isOn = DataStorage.GetInt(DataStorage.AGREELOGIN, 0) == 1
    AudioManager.Instance:StartPlayBgAudio(MUSIC)
end

function LoginView:LogIn()
    if self.agree.isOn then return LoginManager.LoginByType(CommonInterfaceToLua.LoginType()) end
    Ui.Confirm("登录前，请阅读并同意\n《用户协议》和《隐私政策》。\n点击“确定”即表示您已同意。", function()
        self.agree.isOn = true
        self:LogIn()
    end)
end

return LoginView
