-- The gallery's pages, in the order of its list. Each group is a file of rows:
--
--   name   of its button
--   title  on that button
--   note   a line at the bottom of the page
--   stage  a template in gallery/Stages: objects in space, with their own camera, shown behind the window
--   panel  a template in gallery/Panels: widgets, put beside the list
--   show   called with {stage = , panel = } once both are there; what it returns is called when the page is left
local pages = {}

for _, group in ipairs({ "MeshPages", "MediaPages", "RenderPages", "KitPages", "FishingKitPages" }) do
    for _, page in ipairs(require("Gallery/" .. group)) do pages[#pages + 1] = page end
end

return pages
