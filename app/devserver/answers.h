// Shared pieces of the services' answers.
#pragma once

#include "dev_server.h"
#include "engine/log.h"
#include "net/messages/message_codec.h"
