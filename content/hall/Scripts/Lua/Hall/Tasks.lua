-- The to-do tasks that the host hands to the scripts, by name. Each takes the task's parameters.
local Entries = require("Hall/Entries")

return {
    -- {subStore = "coin"} asks for the page of gold coins.
    rep_sence_shop = function(params) Entries.Open("Store", params) end,
    pop_tournament_entry = function() Entries.Open("Tournament") end,
}
