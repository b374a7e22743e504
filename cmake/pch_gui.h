#pragma once
// Precompiled header of the areas and programs that use Qt Gui, Qml or Quick: the core header plus the Qt
// headers those units include most.
#include "pch.h"

#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QKeySequence>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
