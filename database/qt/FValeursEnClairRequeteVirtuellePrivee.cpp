/*
 * Edits a list of texts that holds one value per standard language and no language code. Position
 * is the only link between a value and its language, so the filter and order of the codes decide
 * which row shows which value. Values are converted from ANSI to UTF-8 for the rows and back again
 * in ValideOk, which rewrites the list.
 */
#include "database/qt/FValeursEnClairRequeteVirtuellePrivee.h"

#include <QPushButton>
#include <QVBoxLayout>

#include "base/ListeStrings.h"
#include "database/TextesEnClair.h"
#include "database/qt/LignesLangues.h"
#include "dossier/ParamLangues.h"
#include "platform/CodePage.h"
#include "platform/qt/QtPlatform.h"

TFenValeursEnClairRequeteVirtuellePrivee* FenValeursEnClairRequeteVirtuellePrivee = nullptr;

TFenValeursEnClairRequeteVirtuellePrivee::TFenValeursEnClairRequeteVirtuellePrivee(QWidget* proprietaire,
                                                                                   TListeStrings* valeurs)
    : plat::TDialogueBase(proprietaire), valeurs_(valeurs)
{
    setObjectName("TFenValeursEnClairRequeteVirtuellePrivee");
    setWindowTitle(QStringLiteral("Valeurs en clair"));
    std::vector<std::string> codes;
    for (const std::string& c : textes_en_clair::CodesLangues())
        if (TParamLangues::EstLangueStandard(c))
            codes.push_back(c);
    auto* page = new QVBoxLayout(this);
    lignesLangues = new TLignesLangues(codes);
    lignesLangues->setObjectName("lignesLangues");
    page->addWidget(lignesLangues);
    std::vector<std::string> textes;
    for (int i = 0; i < valeurs_->DonneNombre(); ++i) {
        const std::string* v = valeurs_->DonneChaine(i);
        // A null entry becomes an empty text instead of being skipped: if entry 1 of three is
        // null, entry 2 must still land in row 2.
        textes.push_back(v ? plat::AnsiVersUtf8(*v) : std::string());
    }
    lignesLangues->FixeTextes(textes);
    btnOk = new QPushButton(QStringLiteral("Ok"));
    btnOk->setObjectName("btnOk");
    btnAnnuler = new QPushButton(QStringLiteral("Annuler"));
    btnAnnuler->setObjectName("btnAnnuler");
    page->addLayout(plat::LigneBoutons({btnOk, btnAnnuler}));
    connect(btnOk, &QPushButton::clicked, this, &TFenValeursEnClairRequeteVirtuellePrivee::accept);
    connect(btnAnnuler, &QPushButton::clicked, this, &TFenValeursEnClairRequeteVirtuellePrivee::reject);
}

bool TFenValeursEnClairRequeteVirtuellePrivee::ValideOk()
{
    // The list is refilled from the start with one text per row, blank ones included, to keep the
    // positions aligned with the languages.
    valeurs_->Vide();
    for (const std::string& t : lignesLangues->Textes())
        valeurs_->Ajoute(plat::Utf8VersAnsi(t));
    return true;
}
