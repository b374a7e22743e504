#pragma once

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

public:
    explicit TTextHelperQmlService(QObject* pParent = nullptr);
    ~TTextHelperQmlService() override;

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
