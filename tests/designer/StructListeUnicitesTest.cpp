// Uniqueness controls kept as numbered keys of a tpl_config block.
#include <gtest/gtest.h>

#include <string>

#include "designer/StructListeUnicites.h"
#include "qrb/StructQRB.h"

namespace {

// Compares whole documents as text, so key order, indentation and untouched keys are checked along
// with the values.
std::string Texte(TStructureQRB& d)
{
    std::string t;
    d.Serialise(t);
    return t;
}

TtplBlocQRB* Ecran(TStructureQRB& d)
{
    return d.TrouveBloc("tpl_traitement", 0);
}

TEST(StructListeUnicites, LoadStopsAtTheFirstMissingNumberAndSaveRenumbers)
{
    TStructureQRB d;
    // Number 3 is absent on purpose: reading takes 1 and 2, then stops, so 4 is never reached
    // although its keys are there.
    d.ChargeTexte("[tpl_traitement]\r\n[tpl_config]\r\n"
                  "ControleUnicite1=A = 1\r\nTypeControle1=1\r\n"
                  "ControleUnicite2=B = 2\r\nConditionApplicationUnicite2={X}\r\nMessageUnicite2=doublon\r\n"
                  "TypeUnicite2=2\r\n"
                  "ControleUnicite4=D = 4\r\nTypeUnicite4=2\r\n"
                  "Autre=1\r\n[/tpl_config]\r\n[/tpl_traitement]\r\n",
                  "ISO-8859-15");
    TStructListeUnicites l;
    l.Charge(Ecran(d));
    ASSERT_EQ(l.Controles.size(), 2u);
    // A type alone keeps the other's default.
    EXPECT_EQ(l.Controles[0]->TypeUnicite, 1);
    EXPECT_EQ(l.Controles[0]->TypeControle, 1);
    EXPECT_EQ(l.Controles[1]->TypeUnicite, 2);
    // The second control has no TypeControle2 key, so the default 0 applies, just as the first
    // falls back to 1 for its absent TypeUnicite1.
    EXPECT_EQ(l.Controles[1]->TypeControle, 0);
    EXPECT_EQ(l.Controles[1]->ConditionApplicationUnicite, "{X}");
    EXPECT_EQ(l.Controles[1]->MessageUnicite, "doublon");
    l.Charge(Ecran(d));   // not emptied first
    // Charge appends to the list: 2 controls already held plus 2 read again make 4. A caller
    // wanting a fresh list must empty it first.
    EXPECT_EQ(l.Controles.size(), 4u);

    // The list is now A, B, A, B; dropping three leaves the last B, read as number 2, which must
    // be saved as number 1.
    l.Controles.erase(l.Controles.begin(), l.Controles.begin() + 3);
    // Both types are written even at their defaults: TypeControle1=0 appears although B was read
    // without that key. Unrelated keys such as Autre stay in place.
    l.Sauve(&d, Ecran(d));
    // The keys of 1 and 2 are gone, 4 is left unread, the list written from 1 at the end.
    EXPECT_EQ(Texte(d), "[tpl_traitement]\r\n    [tpl_config]\r\n"
                        "        ControleUnicite4=D = 4\r\n        TypeUnicite4=2\r\n        Autre=1\r\n"
                        "        ControleUnicite1=B = 2\r\n        ConditionApplicationUnicite1={X}\r\n"
                        "        MessageUnicite1=doublon\r\n        TypeUnicite1=2\r\n        TypeControle1=0\r\n"
                        "    [/tpl_config]\r\n[/tpl_traitement]\r\n");
}

TEST(StructListeUnicites, WithoutSettingsBlockNothingIsReadAndSavingCreatesIt)
{
    TStructureQRB d;
    d.ChargeTexte("[tpl_traitement]\r\n[tpl_contexte]\r\n[/tpl_contexte]\r\n[/tpl_traitement]\r\n", "ISO-8859-15");
    TStructListeUnicites l;
    l.Charge(Ecran(d));
    EXPECT_TRUE(l.Controles.empty());
    // Even an empty list creates the block, placed after the screen's existing children.
    l.Sauve(&d, Ecran(d));
    EXPECT_EQ(Texte(d), "[tpl_traitement]\r\n    [tpl_contexte]\r\n    [/tpl_contexte]\r\n"
                        "    [tpl_config]\r\n    [/tpl_config]\r\n[/tpl_traitement]\r\n");
}

TEST(StructListeUnicitesDefauts, DamagedNumbersReadAsTheDefaultsAndReadingGoesOn)
{
    TStructureQRB d;
    // The damaged values start with a valid digit, so keeping just the leading number would show:
    // 2x must give the default 1, not 2, and 1a must give 0, not 1.
    d.ChargeTexte("[tpl_traitement]\r\n[tpl_config]\r\n"
                  "ControleUnicite1=A\r\nTypeUnicite1=2x\r\nTypeControle1=1\r\n"
                  "ControleUnicite2=B\r\nTypeUnicite2=2\r\nTypeControle2=1a\r\n"
                  "[/tpl_config]\r\n[/tpl_traitement]\r\n",
                  "ISO-8859-15");
    TStructListeUnicites l;
    l.Charge(Ecran(d));
    ASSERT_EQ(l.Controles.size(), 2u);
    EXPECT_EQ(l.Controles[0]->TypeUnicite, 1);
    EXPECT_EQ(l.Controles[0]->TypeControle, 1);
    EXPECT_EQ(l.Controles[1]->TypeUnicite, 2);
    EXPECT_EQ(l.Controles[1]->TypeControle, 0);
}

} // namespace
