// The message files the player records read.
#pragma once

#include "proto/Activity.pb.h"
#include "proto/Box.pb.h"
#include "proto/Chat.pb.h"
#include "proto/Common.pb.h"
#include "proto/Dungeon.pb.h"
#include "proto/Game.pb.h"
#include "proto/Group.pb.h"
#include "proto/Group2.pb.h"
#include "proto/Guild.pb.h"
#include "proto/Hero.pb.h"
#include "proto/Item.pb.h"
#include "proto/Login.pb.h"
#include "proto/Mail.pb.h"
#include "proto/Manor.pb.h"
#include "proto/Pet.pb.h"
#include "proto/Pve.pb.h"
#include "proto/Pvp.pb.h"
#include "proto/Shop.pb.h"
#include "proto/Vip.pb.h"

namespace data {
namespace pb = ::protobuf;
}
