import QtQuick 2.15
import QtQuick.Controls 2.15
import com.halvorn.qmlcomponents 1.0

// A slider over whole amounts from minimumAmount to maximumAmount whose scale is linear up to linearMaximum over the
// first linearShare of its width and exponential above it, so that small amounts are easy to pick and large ones
// still reachable. exponentialMidpoint is the share of the exponential range reached halfway through the exponential
// part (0.5 makes it linear). An amount snaps to the step of the first [threshold, step] pair of stepSizes whose
// threshold it reaches (largest threshold first), else to whole numbers. The handle's value is the position, 0 to 1.
ZarnoPlainSlider {
    id: control

    property int minimumAmount: 0
    property int maximumAmount: 0
    property int linearMaximum: 50
    property real linearShare: 0.5
    property real exponentialMidpoint: 0.1
    property var stepSizes: []

    // The user moved the handle to this amount.
    signal amountMoved(int movedAmount)

    // The exponential part maps t (0 to 1) to (r^t - 1) / (r - 1) of its range; r puts the midpoint where asked.
    function exponentialBase() {
        var midpoint = Math.min(0.999, Math.max(0.001, exponentialMidpoint))
        return Math.pow((1 - midpoint) / midpoint, 2)
    }
    function exponentialShare(t) {
        var base = exponentialBase()
        return Math.abs(base - 1) < 1e-9 ? t : (Math.pow(base, t) - 1) / (base - 1)
    }
    function exponentialPosition(share) {
        var base = exponentialBase()
        return Math.abs(base - 1) < 1e-9 ? share : Math.log(1 + share * (base - 1)) / Math.log(base)
    }
    function stepAt(amount) {
        for (var i = 0; i < stepSizes.length; ++i) {
            if (amount >= stepSizes[i][0])
                return stepSizes[i][1]
        }
        return 1
    }
    // The whole linear scale while the maximum stays within the linear part.
    function linearOnly() { return maximumAmount <= linearMaximum || linearShare >= 1 }

    function amountAt(position) {
        if (maximumAmount <= minimumAmount)
            return maximumAmount
        var p = Math.min(1, Math.max(0, position))
        var amount = 0
        if (linearOnly())
            amount = minimumAmount + p * (maximumAmount - minimumAmount)
        else if (p <= linearShare)
            amount = minimumAmount + p / linearShare * (linearMaximum - minimumAmount)
        else
            amount = linearMaximum
                     + exponentialShare((p - linearShare) / (1 - linearShare)) * (maximumAmount - linearMaximum)
        var step = stepAt(amount)
        return Math.max(minimumAmount, Math.min(maximumAmount, Math.round(amount / step) * step))
    }

    function positionOf(amount) {
        if (maximumAmount <= minimumAmount)
            return 1
        var a = Math.min(maximumAmount, Math.max(minimumAmount, amount))
        if (linearOnly())
            return (a - minimumAmount) / (maximumAmount - minimumAmount)
        if (a <= linearMaximum)
            return linearShare * (a - minimumAmount) / Math.max(1, linearMaximum - minimumAmount)
        var share = (a - linearMaximum) / (maximumAmount - linearMaximum)
        return linearShare + (1 - linearShare) * exponentialPosition(share)
    }

    // The amount last shown, -1 before the first: the handle stays on it when the range changes, as it does when
    // an amount is shown before the range it belongs to has arrived.
    property int shownAmount: -1

    // Puts the handle where the amount stands on the scale.
    function showAmount(amount) {
        shownAmount = amount
        value = positionOf(amount)
    }

    from: 0
    to: 1
    onMoved: amountMoved(amountAt(value))
    onMinimumAmountChanged: if (shownAmount >= 0) value = positionOf(shownAmount)
    onMaximumAmountChanged: if (shownAmount >= 0) value = positionOf(shownAmount)
}
