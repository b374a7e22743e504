// Names its texts through a table: one has an English text, one has none; the folder names are no texts.
const char* const LanternKindTexts[] = {
    "lantern_kind_oil",
    "lantern_kind_crystal",
};

QString lanternKindText(int Kind)
{
    return qtTrId(LanternKindTexts[Kind]);
}

// A file name of the same form is not taken for a text: "angle_v1".
const QString LanternFolder = QStringLiteral("angle_v1");
