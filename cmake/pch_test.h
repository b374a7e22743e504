#pragma once
// Precompiled header of every test program: GoogleTest and the Qt headers the tests include most. GoogleMock
// stays out: a test that mocks includes it itself, so the other test units load a smaller header.
#include "pch_gui.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <gtest/gtest.h>
