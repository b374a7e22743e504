.pragma library

// The outfit dialog's choices by mode (the values of OutfitDialogController.EDialogMode).

// Look directions in the order the dialog offers them: south, east, north, west.
var directionOrder = [2, 1, 0, 3]

function caption(mode) {
    switch (mode) {
    case 1: return qsTrId("outfitdialog_caption_try_outfit")
    case 2: return qsTrId("outfitdialog_caption_try_mount")
    case 3: return qsTrId("outfitdialog_caption_hireling")
    case 4: return qsTrId("outfitdialog_caption_hireling_try")
    case 5: return qsTrId("outfitdialog_caption_character_info")
    case 6: return qsTrId("outfitdialog_caption_show_off_socket")
    default: return qsTrId("outfitdialog_caption")
    }
}

// The tabs of a mode: "outfits", "mounts", "summons", "presets".
function tabs(mode) {
    switch (mode) {
    case 1: case 3: case 4: return ["outfits"]
    case 2: return ["mounts"]
    case 5: return ["outfits", "mounts", "summons"]
    case 6: return ["outfits", "mounts", "presets"]
    default: return ["outfits", "mounts", "summons", "presets"]
    }
}

function tabName(tab) {
    switch (tab) {
    case "mounts": return qsTrId("outfitdialog_tab_mounts")
    case "summons": return qsTrId("outfitdialog_tab_summons")
    case "presets": return qsTrId("outfitdialog_tab_presets")
    default: return qsTrId("outfitdialog_tab_outfits")
    }
}

function directionName(direction) {
    switch (direction) {
    case 0: return qsTrId("outfitdialog_direction_north")
    case 1: return qsTrId("outfitdialog_direction_east")
    case 3: return qsTrId("outfitdialog_direction_west")
    default: return qsTrId("outfitdialog_direction_south")
    }
}

// Only these modes confirm a choice.
function hasOkButton(mode) {
    return mode === 0 || mode === 3 || mode === 6
}

function colorIndexName(part) {
    return ["headColorIndex", "torsoColorIndex", "legsColorIndex", "detailColorIndex"][part]
}
