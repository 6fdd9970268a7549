#pragma once
// Helpers of the database dialogs' GUI tests: the scripted message service, the dossier's
// languages, the items of a drop-down list, typing into a widget, and an inspector grid that
// answers fixed texts.
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QStringList>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "dossier/ParamLangues.h"
#include "platform/Services.h"
#include "support/FauxServiceMessages.h"
#include "zones/DispatchEditeurs.h"

namespace vttest {

struct MessagesInstalles : FauxServiceMessages {
    plat::ServiceInstalle<plat::ServiceMessages> installe{this};
};

// The dossier's languages, by code and name, installed as ParamLangues (the caller clears it).
inline void InstalleLangues(TParamLangues& langues, const std::vector<std::pair<std::string, std::string>>& codes)
{
    TListeLangues l;
    for (const auto& [code, nom] : codes)
        l.push_back(std::make_unique<TParamUneLangue>(code, nom));
    langues.RemplaceLangues(std::move(l));
    ParamLangues = &langues;
}

inline QStringList Elements(const QComboBox* c)
{
    QStringList e;
    for (int i = 0; i < c->count(); ++i)
        e << c->itemText(i);
    return e;
}

// One key press per character.
inline void Tape(QWidget* w, const QString& texte)
{
    for (const QChar c : texte) {
        QKeyEvent appui(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &appui);
    }
}

// The grid of the inspector as the dispatch reads it: captions and their texts.
struct GrilleFixe : TGrilleInspecteur {
    std::map<std::string, std::string, std::less<>> valeurs;
    std::string ValeurParLibelle(std::string_view libelle) const override
    {
        auto it = valeurs.find(libelle);
        return it == valeurs.end() ? std::string() : it->second;
    }
    bool ExisteLibelle(std::string_view libelle) const override { return valeurs.count(libelle) > 0; }
};

} // namespace vttest
