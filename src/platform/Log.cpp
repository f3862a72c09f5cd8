/*
 * Defines the zerla logging category, showing info messages and above by default.
 */
#include "platform/Log.h"

Q_LOGGING_CATEGORY(zerlaLog, "zerla", QtInfoMsg)
