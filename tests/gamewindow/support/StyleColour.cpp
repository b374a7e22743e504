/*
 * Looks a colour up by evaluating a QML expression in the context of a given object, so the result
 * follows the imports of that object's document.
 */
#include "StyleColour.h"

#include <gtest/gtest.h>

#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QVariant>

namespace gamewindowtest {

QColor styleColour(QObject* pInView, const char* Name)
{
    QQmlContext* pContext = pInView != nullptr ? qmlContext(pInView) : nullptr;
    if (pContext == nullptr) {
        ADD_FAILURE() << "the style colour " << Name << " is read outside a QML document";
        return {};
    }
    QQmlExpression Expression(pContext, pInView, QStringLiteral("ZarnoStyle.") + QLatin1String(Name));
    const QVariant Value = Expression.evaluate();
    // An unknown property evaluates to undefined without raising an error, so the value's type has
    // to be checked as well.
    if (Expression.hasError() || Value.userType() != QMetaType::QColor) {
        ADD_FAILURE() << "the style has no colour " << Name
                      << qPrintable(
                             Expression.hasError() ? QStringLiteral(": ") + Expression.error().toString() : QString());
        return {};
    }
    // Reached only with a real colour value.
    return Value.value<QColor>();
}

} // namespace gamewindowtest
