/*
 * Declares the framework's logging category, exported so code outside the library can log under
 * it.
 */
#pragma once

#include <QLoggingCategory>

#include "framework_export.h"

FRAMEWORK_EXPORT Q_DECLARE_LOGGING_CATEGORY(lcFramework)
