#pragma once
// Task editors driven through the dispatch: scripted messages, the modified-flag counter, and
// the editor and formula editor answered once they are up.
#include <Qsci/qsciscintilla.h>
#include <functional>
#include <string>
#include <vector>

#include "PiloteTaches.h"
#include "base/ListeTabStrings.h"
#include "formula/qt/FDlgFml.h"
#include "support/EnfantNomme.h"
#include "support/FauxServiceMessages.h"
#include "tasks/qt/FenLienBase.h"

namespace vttest {

class EditeursTaches : public ::testing::Test {
protected:
    FauxServiceMessages messages;
    plat::ServiceInstalle<plat::ServiceMessages> installe{&messages};
    MarquesModifie marques;

    // The texts of the messages shown, in order.
    std::vector<std::string> Textes() const
    {
        std::vector<std::string> t;
        for (const auto& m : messages.messages)
            t.push_back(m.texte);
        return t;
    }
};

// Runs `action` on the task editor once it is up.
inline void QuandEditeur(std::function<void(TFenLienBase*)> action)
{
    QuandModal<TFenLienBase>(std::move(action));
}

// Runs on the formula editor: its zones are noted, its text replaced, OK pressed.
inline void QuandFormule(const QString& texte, QStringList* zones = nullptr)
{
    QuandModal<TDlgFormule>([texte, zones](TDlgFormule* d) {
        if (zones)
            for (int i = 0; i < d->DonneZonesEcran()->DonneNombre(); ++i)
                *zones << Q(*d->DonneZonesEcran()->DonneCellule(i, 0));
        vttest::Enfant<QsciScintilla>(*d, "AdvMemo1")->setText(texte);
        vttest::Enfant<QPushButton>(*d, "btnOK")->click();
    });
}

} // namespace vttest
