#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

#include "formula/Evaluateur.h"

// A block given back is the next one of its size; the sizes of a class share their blocks.
TEST(ReserveFml, BlocksAreReusedBySizeClass)
{
    void* a = detail::AlloueFml(40);
    void* b = detail::AlloueFml(40);
    EXPECT_NE(a, b);
    detail::LibereFml(a, 40);
    EXPECT_EQ(detail::AlloueFml(33), a);
    void* grand = detail::AlloueFml(4096);  // beyond the classes: the general allocator
    detail::LibereFml(grand, 4096);
    detail::LibereFml(a, 33);
    detail::LibereFml(b, 40);
}

// Values and trees made on a thread that ended stay usable, and are dropped on another one.
TEST(ReserveFml, ValuesOutliveTheirThread)
{
    std::vector<std::unique_ptr<TMyValeur>> valeurs;
    std::unique_ptr<TEvaluateur> evaluateur;
    std::thread t([&] {
        for (int i = 0; i < 5000; ++i)
            valeurs.push_back(std::make_unique<TMyValeurAlpha>("valeur " + std::to_string(i)));
        evaluateur = std::make_unique<TEvaluateur>();
        ASSERT_TRUE(evaluateur->Analyse("('a' & 'b') = 'ab' && 2 + 3 >= 5"));
    });
    t.join();
    EXPECT_TRUE(evaluateur->EvalueCondition());
    EXPECT_EQ(CommeValeur<TMyValeurAlpha>(valeurs[4999].get())->Texte, "valeur 4999");
    valeurs.clear();
    evaluateur.reset();
    // The blocks dropped here serve this thread from now on.
    TEvaluateur e;
    EXPECT_TRUE(e.Analyse("'x' <> 'y'"));
    EXPECT_TRUE(e.EvalueCondition());
}
