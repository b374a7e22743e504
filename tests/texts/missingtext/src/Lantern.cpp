// Names one text with an English text and one without.
QString lanternTitle()
{
    return qtTrId("lantern_title");
}

QString lanternCaption()
{
    return qtTrId("lantern_caption");
}
