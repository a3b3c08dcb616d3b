/*
 * Defines the logging category that the header declares.
 */
#include "frameworklog.h"

Q_LOGGING_CATEGORY(lcFramework, "toolhost.framework")
