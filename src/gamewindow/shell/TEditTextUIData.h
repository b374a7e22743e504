/*
 * Holds the values the text dialog's view reads, as a plain store between the controller that
 * writes them and the QML that binds to them. The setters are ordinary C++ methods, not property
 * writers, and emit no change signal. A writer therefore has to set everything first and create
 * the view afterwards; a view already open would keep the old values.
 */
#pragma once

#include "qmlcomponents/appearance/TObjectAppearanceInstanceInfoQmlType.h"

#include <QObject>
#include <QString>

#include <memory>

namespace zarno::appearances {
// The forward declaration is enough here because the header only holds a shared_ptr to it; the
// source file includes the full type for the conversions.
class TObjectAppearanceInstance;
}

namespace zarno::gamewindow {

// Everything the text dialog shows. The view is built anew for every request, so the values are constant for the
// view that reads them.
class TEditTextUIData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString dialogCaption READ dialogCaption CONSTANT)
    Q_PROPERTY(QString editDescription READ editDescription CONSTANT)
    Q_PROPERTY(QString editText READ editText CONSTANT)
    Q_PROPERTY(bool textIsEditable READ textIsEditable CONSTANT)
    Q_PROPERTY(int maximumEditTextLength READ maximumEditTextLength CONSTANT)
    Q_PROPERTY(bool hasDisplaySprite READ hasDisplaySprite CONSTANT)
    Q_PROPERTY(uint objectID READ objectID CONSTANT)
    Q_PROPERTY(uint objectCount READ objectCount CONSTANT)
    Q_PROPERTY(zarno::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::ELiquidType liquidType READ liquidType CONSTANT)
    Q_PROPERTY(zarno::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::EHookDirection hookDirection READ
            hookDirection CONSTANT)
    Q_PROPERTY(bool showPhishingWarning READ showPhishingWarning CONSTANT)
    Q_PROPERTY(bool showRecentlyTradedWarning READ showRecentlyTradedWarning CONSTANT)
    Q_PROPERTY(bool showReportButton READ showReportButton CONSTANT)

public:
    using TObjectPointer = std::shared_ptr<zarno::appearances::TObjectAppearanceInstance>;

    // With the default null parent no QObject owns the instance, and its creator must delete it.
    explicit TEditTextUIData(QObject* pParent = nullptr);
    ~TEditTextUIData() override;

    QString dialogCaption() const { return m_DialogCaption; }
    QString editDescription() const { return m_EditDescription; }
    QString editText() const { return m_EditText; }
    bool textIsEditable() const { return m_TextIsEditable; }
    int maximumEditTextLength() const { return m_MaximumEditTextLength; }
    // Follows the object instead of a flag of its own: once setObject(nullptr) has run, the answer
    // depends on what the helper returns for null.
    bool hasDisplaySprite() const { return objectID() != 0; }
    uint objectID() const;
    uint objectCount() const;
    zarno::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::ELiquidType liquidType() const;
    zarno::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::EHookDirection hookDirection() const;
    bool showPhishingWarning() const { return m_ShowPhishingWarning; }
    bool showRecentlyTradedWarning() const { return m_ShowRecentlyTradedWarning; }
    bool showReportButton() const { return m_ShowReportButton; }
    // Returns a reference to the member, so it changes with the next setObject; copy the pointer
    // to keep the instance alive beyond that.
    const TObjectPointer& object() const { return m_pObject; }

    void setDialogCaption(const QString& Caption) { m_DialogCaption = Caption; }
    void setEditDescription(const QString& Description) { m_EditDescription = Description; }
    void setEditText(const QString& Text) { m_EditText = Text; }
    void setTextIsEditable(bool Editable) { m_TextIsEditable = Editable; }
    void setMaximumEditTextLength(int Length) { m_MaximumEditTextLength = Length; }
    // Taken by value and moved, so a caller that moves its pointer in avoids an extra reference
    // count change. Passing null gives up this share of the instance.
    void setObject(TObjectPointer pObject) { m_pObject = std::move(pObject); }
    void setShowPhishingWarning(bool Show) { m_ShowPhishingWarning = Show; }
    void setShowRecentlyTradedWarning(bool Show) { m_ShowRecentlyTradedWarning = Show; }
    void setShowReportButton(bool Show) { m_ShowReportButton = Show; }

private:
    QString m_DialogCaption;
    QString m_EditDescription;
    // The text as the dialog was opened with it. Typing in the view does not write back here,
    // since the property has no setter for QML.
    QString m_EditText;
    bool m_TextIsEditable = false;
    // Zero until a request sets it, so the writer must supply a limit for each dialog.
    int m_MaximumEditTextLength = 0;
    // Shared ownership keeps the instance alive for as long as the view may ask for its values.
    TObjectPointer m_pObject;
    bool m_ShowPhishingWarning = false;
    bool m_ShowRecentlyTradedWarning = false;
    bool m_ShowReportButton = false;
};

} // namespace zarno::gamewindow
