# The host asks for the pictures of the currencies by these names. They are the kit's.
set(names common_gold common_zuanshi common_conch common_gold_dou)
set(pictures coin diamond voucher bean)
foreach(name picture IN ZIP_LISTS names pictures)
    halmora_content_add(VaDodivur Assets/AssetsMJ/ABRes/Atlas/UICommonAtlas/${name}.svg
        ${PROJECT_SOURCE_DIR}/content/builtin/Resources/Kit/${picture}.svg)
endforeach()
