#pragma once

#include <QColor>
#include <QObject>
#include <QString>

namespace zarno::qmlcomponents {

// The client's number, duration, date and colour-markup texts for QML (singleton "TextHelper"). Multi-length
// results hold variants joined by U+009C, longest first, for Text items to pick the first that fits.
// plainTextAsRichText is the one way a view puts a text from a server into a tooltip (or any other text shown in
// Qt's automatic format): the text then shows as typed, never as markup.
class TTextHelperQmlService : public QObject
{
    Q_OBJECT
    // The house colour of links, for the texts that draw links themselves (styled text).
    Q_PROPERTY(QColor linkColor READ linkColor CONSTANT)

public:
    explicit TTextHelperQmlService(QObject* pParent = nullptr);
    ~TTextHelperQmlService() override;

    // The one colour of links in every text of the client: light enough to read on the dialogs' greys at 4.5:1, and
    // still the blue a player takes for a link (rich text underlines it too).
    static QColor houseLinkColor();
    QColor linkColor() const;

    Q_INVOKABLE QString formatNumberWithThousandSeparators(qlonglong Number) const;
    Q_INVOKABLE QString formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(qlonglong Number) const;
    Q_INVOKABLE QString formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(
        qlonglong Number, bool WithPlusForPositiveValues) const;
    Q_INVOKABLE QString formatNumberWithThousandShortcutsAsMultiString(qlonglong Number) const;
    Q_INVOKABLE QString formatNumberWithThousandSeparatorsShortestShortcut(qlonglong Number) const;
    Q_INVOKABLE QString formatSecondsToShortDaysHoursMinOrHoursMinOrMinSecondsOrSecondsTimeString(int Seconds) const;
    Q_INVOKABLE QString formatSecondsToShortHoursMinutesSecondsTimeString(qlonglong Seconds) const;
    Q_INVOKABLE QString formatSecondsToMinutesTimeString(qlonglong Seconds) const;
    Q_INVOKABLE QString capitalizeEachWordInString(QString Text) const;
    Q_INVOKABLE QString replaceColorCodingsWithHtmlTags(QString TextWithColorCodings) const;
    Q_INVOKABLE QString plainTextAsRichText(const QString& PlainText) const;
    // Timestamps are seconds since 1970 as the server sends them, unsigned 32 bits: taken in 64 bits, so that times
    // after January 2038 reach the text unchanged.
    Q_INVOKABLE QString formatDateTime(qlonglong Timestamp, bool WithSeconds) const;
    Q_INVOKABLE QString formatDateTime(qlonglong Timestamp) const;
    Q_INVOKABLE QString formatDateTimeWithTimeZoneBerlin(qlonglong Timestamp, bool WithSeconds) const;
    Q_INVOKABLE QString formatDateTimeWithTimeZoneBerlin(qlonglong Timestamp) const;
    Q_INVOKABLE QString createQmlMultiString(QString LongString, QString ShortString) const;
};

} // namespace zarno::qmlcomponents
