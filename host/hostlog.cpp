/*
 * Defines the host's logging category lcHost, named "toolhost.host", used by qCInfo messages.
 */
#include "hostlog.h"

Q_LOGGING_CATEGORY(lcHost, "toolhost.host")
