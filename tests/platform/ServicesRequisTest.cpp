#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "platform/ServicesRequis.h"

namespace {

struct ServiceA {
    virtual ~ServiceA() = default;
};
struct ServiceB {
    virtual ~ServiceB() = default;
};

// Each service not installed is named, in the order of the list; an installed one no longer is.
TEST(ServicesRequis, NommeCeuxQuiManquent)
{
    const std::vector<plat::ServiceRequis> requis = {plat::Requis<ServiceA>("ServiceA"),
                                                     plat::Requis<ServiceB>("ServiceB")};
    using Noms = std::vector<std::string_view>;
    EXPECT_EQ(plat::ServicesManquants(requis), (Noms{"ServiceA", "ServiceB"}));
    ServiceB b;
    {
        plat::ServiceInstalle<ServiceB> installe(&b);
        EXPECT_EQ(plat::ServicesManquants(requis), (Noms{"ServiceA"}));
        ServiceA a;
        plat::ServiceInstalle<ServiceA> aussi(&a);
        EXPECT_TRUE(plat::ServicesManquants(requis).empty());
    }
    EXPECT_EQ(plat::ServicesManquants(requis), (Noms{"ServiceA", "ServiceB"}));
}

} // namespace
