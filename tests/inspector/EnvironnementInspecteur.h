#pragma once
// Shared by the inspector tests: the scripted message service, installed for a test's scope,
// and 8-bit program text from UTF-8 literals.
#include <string>
#include <string_view>

#include "platform/Messages.h"
#include "platform/Services.h"
#include "support/FauxServiceMessages.h"
#include "support/TextesTest.h"

struct MessagesEnregistres : vttest::FauxServiceMessages {
    plat::ServiceInstalle<plat::ServiceMessages> installe{this};
};

using vttest::A;
