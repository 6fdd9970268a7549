#pragma once
// A block's record read from a QRB text and written back: the same bytes; then the record changed:
// the same bytes but for the changed lines, each in its place.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "qrb/StructQRB.h"

namespace vttest {

template <class P>
struct CasRelecture {
    std::string texte;                                       // as a save leaves it
    std::function<void(P&)> change;
    std::vector<std::pair<std::string, std::string>> lignes; // line before, line after the change
};

// `lit` and `ecrit` take the document and the record.
template <class P, class Lit, class Ecrit>
void VerifieRelecture(const CasRelecture<P>& cas, Lit lit, Ecrit ecrit)
{
    SCOPED_TRACE(cas.texte);
    TStructureQRB doc;
    ASSERT_TRUE(doc.ChargeTexte(cas.texte));
    P p;
    lit(doc, p);
    ecrit(doc, p);
    std::string texte;
    ASSERT_TRUE(doc.Serialise(texte));
    EXPECT_EQ(texte, cas.texte) << "read then written unchanged";
    std::string attendu = cas.texte;
    for (const auto& [avant, apres] : cas.lignes) {
        const auto ligne = attendu.find("\n" + avant + "\r\n");
        ASSERT_NE(ligne, std::string::npos) << "line of the case missing: " << avant;
        attendu.replace(ligne + 1, avant.size(), apres);
    }
    cas.change(p);
    ecrit(doc, p);
    texte.clear();
    ASSERT_TRUE(doc.Serialise(texte));
    EXPECT_EQ(texte, attendu) << "written after the change";
}

} // namespace vttest
