#pragma once

#include "config/ClientOptionTable.h"
#include "config/hotkeys/ControlAndLootSchemes.h"
#include "config/EClientOption.h"
#include "config/widgets/TButtonBarOptions.h"
#include "config/widgets/TChatOptions.h"
#include "config/TClientWindowOptions.h"
#include "config/hotkeys/THotkeyOptions.h"
#include "config/widgets/TSurveyInvitationOptions.h"
#include "config/widgets/TWhiteBlacklistOptions.h"

#include <QByteArray>
#include <QDateTime>
#include <QObject>
#include <QTimer>

#include <array>
#include <memory>
#include <set>
#include <unordered_map>

class QJsonDocument;
class QJsonObject;

namespace zarno::shared {
class TZarnoFileSystemHelper;
}

namespace zarno::config {

// Every global setting of the client, read from and saved to clientoptions.json. A changed option is announced
// at once by optionChanged; the group signals, one per kind of consumer, are coalesced so that a burst of
// changes within one pass of the event loop emits each affected group signal once.
// An instance built without a file-system helper holds defaults only and never saves.
class TClientOptions : public QObject
{
    Q_OBJECT

public:
    TClientOptions();
    explicit TClientOptions(std::shared_ptr<zarno::shared::TZarnoFileSystemHelper> pZarnoFileSystemHelper);
    ~TClientOptions() override;

    virtual void emitAllOptionsChanged();
    virtual bool getBoolOption(EClientOption Option) const;
    virtual void setBoolOption(EClientOption Option, bool Value);
    virtual int getIntOption(EClientOption Option) const;
    virtual void setIntOption(EClientOption Option, int Value);
    virtual float getFloatOption(EClientOption Option) const;
    virtual void setFloatOption(EClientOption Option, float Value);
    virtual QString getStringOption(EClientOption Option) const;
    virtual void setStringOption(EClientOption Option, const QString& Value);
    virtual QDateTime getDateTimeOption(EClientOption Option) const;
    virtual void setDateTimeOption(EClientOption Option, const QDateTime& Value);
    virtual bool isRendererChangeConfirmationRequired() const;
    virtual void setRendererChangeConfirmationRequired(bool Required);
    virtual int getRendererIndex() const;
    virtual void setRendererIndex(int RendererIndex);
    virtual int getAntialiasingMode() const;
    virtual void setAntialiasingMode(int Mode);
    // A stored list position outside the known schemes reads as the default scheme.
    virtual EControlScheme getControlScheme() const;
    virtual void setControlScheme(EControlScheme Scheme);
    virtual void setDefaultControlScheme();
    virtual ELootScheme getLootScheme() const;
    virtual void setLootScheme(ELootScheme Scheme);
    virtual const TClientWindowOptions& getClientWindowOptions() const;
    virtual void setClientWindowOptions(const TClientWindowOptions& Options);
    virtual const TButtonBarOptions& getButtonBarOptions() const;
    virtual void setButtonBarOptions(const TButtonBarOptions& Options);
    virtual void setHotkeyOptions(const THotkeyOptions& Options);
    virtual const THotkeyOptions& getHotkeyOptions() const;
    virtual void setCurrentActionBarOptions(const TActionBarHotkeyMappings& Mappings);
    virtual TActionBarHotkeyMappings getCurrentActionBarOptions() const;
    virtual void setChatOptions(const TChatOptions& Options);
    virtual const TChatOptions& getChatOptions() const;
    virtual void setWhiteBlacklistOptions(const TWhiteBlacklistOptions& Options);
    virtual const TWhiteBlacklistOptions& getWhiteBlacklistOptions() const;
    virtual void setSurveyInvitationOptions(const TSurveyInvitationOptions& Options);
    virtual const TSurveyInvitationOptions& getSurveyInvitationOptions() const;
    virtual void setPinnedCharacters(const std::set<QByteArray>& PinnedCharacters);
    virtual const std::set<QByteArray>& getPinnedCharacters() const;
    virtual void copyOptionValuesFrom(const TClientOptions& Other);
    // False when the file was refused: it is kept aside and the options in use stay as they were.
    virtual bool loadFromJsonFile();
    virtual void loadTutorialOptions();
    virtual void fromJson(const QJsonDocument& Document);
    virtual QJsonDocument toJson() const;
    // The same document as indented text, the bytes QJsonDocument writes for toJson(); the hotkey presets, the
    // bulk of a large file, go straight from the typed options into the text.
    QByteArray toJsonText() const;
    virtual QByteArray toCompressedBase64() const;
    virtual void writeBoolOptions(QJsonObject& Options) const;
    virtual void readBoolOptions(const QJsonObject& Options);
    virtual void writeIntOptions(QJsonObject& Options) const;
    virtual void readIntOptions(const QJsonObject& Options);
    virtual void writeFloatOptions(QJsonObject& Options) const;
    virtual void readFloatOptions(const QJsonObject& Options);
    virtual void writeStringOptions(QJsonObject& Options) const;
    virtual void readStringOptions(const QJsonObject& Options);
    virtual void readDateTimeOptions(const QJsonObject& Options);
    virtual void writeDateTimeOptions(QJsonObject& Options) const;
    // Every member of the document but "hotkeyOptions".
    QJsonObject toJsonObjectWithoutHotkeys() const;
    virtual void completeHotkeySets();
    virtual bool hasLoadFailed() const;
    virtual QString getLoadErrorText() const;
    virtual bool isTemporaryOptionsMode() const;
    virtual void setOptionsMode(int Mode);
    virtual int getOptionsMode() const;
    virtual bool hasEqualOptionValues(const TClientOptions& Other) const;
    virtual int getColorizeLootStyle() const;
    virtual void setColorizeLootStyle(int Style);

    void applyDefaults(bool KeepSoundOptions);

    // Writes the options file now, raising std::runtime_error with the reason when it cannot; saveToJsonFile is this
    // with the reason as a signal, and writes nothing for the tutorial's temporary options.
    void writeToJsonFile();

public Q_SLOTS:
    virtual void saveToJsonFile();

Q_SIGNALS:
    void clientWindowOptionsChanged();
    void buttonBarOptionsChanged();
    void hotkeyOptionsChanged();
    void chatOptionsChanged();
    void whiteBlacklistOptionsChanged();
    void surveyInvitationOptionsChanged();
    void failedToSaveClientOptions(QString ErrorString);
    void optionChanged(zarno::config::EClientOption OptionID);
    void actionBarsOptionsChanged();
    void chatProtocolMessageHandlerOptionsChanged();
    void chatChannelControllerOptionsChanged();
    void mapWindowControllerOptionsChanged();
    void creatureHUDRenderProviderOptionsChanged();
    void creatureMarksOptionsChanged();
    void controlOrLootSchemeOptionsChanged();
    void rotateKeyOptionsChanged();
    void screenshotMangerOptionsChanged();
    void statusBarEnabledChanged();
    void statusPanelEnabledChanged();
    void gameWindowControllerOptionsChanged();
    void itemTrackingStorageOptionsChanged();
    void containerStorageControllerOptionsChanged();
    void characterSelectionControllerOptionsChanged();
    void appearanceTypeListModelOptionsChanged();
    void marketOtpionsChanged();
    void mouseCursorControllerOptionsChanged();
    void soundOptionsChanged();
    void fpsLagIndicatorOptionsChanged();

private Q_SLOTS:
    void consolidateSignalsAndEnqueueOptionSetSignalsForEmit(zarno::config::EClientOption OptionID);

private:
    void connectGroupTimers();
    // Reads a parsed options object into a scratch store that starts from this one's state; only a complete
    // read is taken over, so a failing file never leaves this store half defaulted.
    // The hotkey options, when given, were read from the file's text and stand for the object's member.
    void loadFromObject(const QJsonObject& Object, bool KeepSoundOptions, THotkeyOptions* pHotkeyOptions = nullptr);
    void noteNewerFileVersion(const QJsonObject& Object);
    void adoptLoadedOptions(TClientOptions& Loaded);
    // As setHotkeyOptions, without copying the (possibly large) presets.
    void replaceHotkeyOptions(THotkeyOptions&& Options);
    void keepCorruptFileAside() const;
    void keepNewerVersionFileBeforeOverwrite();
    void keepLastGoodFile() const;
    QString clientOptionsFilePath() const;

    std::shared_ptr<zarno::shared::TZarnoFileSystemHelper> m_pZarnoFileSystemHelper;
    std::unordered_map<EClientOption, bool> m_BoolOptions;
    std::unordered_map<EClientOption, int> m_IntOptions;
    std::unordered_map<EClientOption, float> m_FloatOptions;
    std::unordered_map<EClientOption, QString> m_StringOptions;
    std::unordered_map<EClientOption, QDateTime> m_DateTimeOptions;
    bool m_RendererChangeConfirmationRequired = false;
    TClientWindowOptions m_ClientWindowOptions;
    TButtonBarOptions m_ButtonBarOptions;
    THotkeyOptions m_HotkeyOptions;
    TChatOptions m_ChatOptions;
    TWhiteBlacklistOptions m_WhiteBlacklistOptions;
    TSurveyInvitationOptions m_SurveyInvitationOptions;
    std::set<QByteArray> m_PinnedCharacters;
    bool m_LoadFailed = false;
    QString m_LoadErrorText;
    int m_OptionsMode = 0;
    std::array<QTimer, ClientOptionGroupCount> m_GroupTimers;
    // The version of a loaded file newer than this program knows; that file is kept once before the first save.
    int m_NewerFileVersion = 0;
};

// A process-wide instance that holds only defaults; the options pages reset themselves from it.
TClientOptions& defaultClientOptions();

} // namespace zarno::config
