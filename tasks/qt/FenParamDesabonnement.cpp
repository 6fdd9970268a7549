/*
 * Builds two group boxes of the same shape, one per page, each with a box to tick, a URL field and
 * three help labels, and keeps the labels in step with the box. The constructor creates the
 * widgets, loads them from the caller's TParamDesabonnement, then calls FixeLibelles, which hands
 * each section's labels to Libelles. A click on either box calls FixeLibelles again. ValideOk
 * copies the widgets back into the same structure, which must therefore outlive the dialog.
 */
#include "tasks/qt/FenParamDesabonnement.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <string>

#include "platform/qt/QtPlatform.h"
#include "tasks/TachesMail.h"
#include "tasks/TextesMail.h"
#include "tasks/qt/ControlesMail.h"

namespace {
namespace tx = textes::mail;

// One section's labels by the state of its box; `page` is the example page's name.
void Libelles(bool coche, QLabel* legende, QLabel* const infos[3], std::string_view page, std::string_view exemple)
{
    auto fixe = [](QLabel* l, const std::string& texte) { l->setText(plat::VersQString(texte)); };
    fixe(legende, std::string(coche ? tx::UrlComplementaire : tx::UrlComplete));
    if (coche) {
        fixe(infos[0], std::string(tx::InfoUrlBase) + std::string(tx::AdresseSite) + std::string(tx::FormeUrlBase));
        fixe(infos[1], std::string(tx::InfoSaisieComplement));
        fixe(infos[2], std::string(exemple));
    } else {
        fixe(infos[0], std::string(tx::InfoSaisieComplete));
        fixe(infos[1], std::string(tx::ParExemple) + std::string(tx::AdresseSite) + std::string(page));
        // This form has only two help lines; the third is emptied so that the example of the
        // ticked state does not stay on screen.
        fixe(infos[2], std::string());
    }
}
} // namespace

TFenParamDesabonnement::TFenParamDesabonnement(QWidget* proprietaire, TParamDesabonnement* valeurs)
    : TDialogueBase(proprietaire), valeurs_(valeurs)
{
    plat::TChargementDialogue chargement(*this);
    setWindowTitle(plat::VersQString(tx::TitreDesabonnement));
    auto* disposition = new QVBoxLayout(this);
    // Sets the member pointers through its reference parameters, so one body builds both sections.
    auto section = [&](std::string_view titre, const char* nomCase, const char* nomEdition, const char* nomLegende,
                       int premiereInfo, QCheckBox*& caseUrl, QLineEdit*& edition, QLabel*& legende) {
        auto* cadre = new QGroupBox(plat::VersQString(titre), this);
        auto* v = new QVBoxLayout(cadre);
        caseUrl = CaseMail(cadre, tx::UrlDeBase, nomCase);
        v->addWidget(caseUrl);
        v->addWidget(LibelleMail(cadre, tx::NoteUrlDeBase));
        legende = LibelleMail(cadre, "", nomLegende);
        edition = new QLineEdit(cadre);
        edition->setObjectName(nomEdition);
        v->addWidget(legende);
        v->addWidget(edition);
        // The first section passes 0 and fills lblInfos[0] to [2], named lblInfos1 to lblInfos3;
        // the second passes 3 and fills [3] to [5], named lblInfos4 to lblInfos6. FixeLibelles
        // relies on the same split.
        for (int i = premiereInfo; i < premiereInfo + 3; ++i) {
            lblInfos[i] = LibelleMail(cadre, "", ("lblInfos" + std::to_string(i + 1)).c_str());
            v->addWidget(lblInfos[i]);
        }
        disposition->addWidget(cadre);
        // Captures this alone: the connection outlives the constructor, whose locals and
        // parameters are gone by the time of a click.
        connect(caseUrl, &QCheckBox::clicked, this, [this] {
            if (!EnChargement())
                FixeLibelles();
        });
    };
    section(tx::SectionDesabonnement, "cacUrlBaseVantorToolDesabonnement", "edtUrlDesabonnement", "lblUrlDesabonnement",
            0, cacUrlBaseVantorToolDesabonnement, edtUrlDesabonnement, lblUrlDesabonnement);
    section(tx::SectionConfirmation, "cacUrlBaseVantorToolConfirmationDesabonnement", "edtUrlConfirmationDesabonnement",
            "lblConfirmationDesabonnement", 3, cacUrlBaseVantorToolConfirmationDesabonnement,
            edtUrlConfirmationDesabonnement, lblConfirmationDesabonnement);
    disposition->addStretch();
    AjouteBoutonsOkAnnuler(this, disposition);
    resize(640, 480);

    edtUrlDesabonnement->setText(plat::VersQString(valeurs_->UrlDesabonnement));
    cacUrlBaseVantorToolDesabonnement->setChecked(valeurs_->UrlBaseVantorToolDesabonnement);
    edtUrlConfirmationDesabonnement->setText(plat::VersQString(valeurs_->UrlConfirmationDesabonnement));
    cacUrlBaseVantorToolConfirmationDesabonnement->setChecked(valeurs_->UrlBaseVantorToolConfirmationDesabonnement);
    // setChecked does not emit clicked, so the labels, created empty, need this first call once
    // both boxes hold their loaded state.
    FixeLibelles();
}

void TFenParamDesabonnement::FixeLibelles()
{
    Libelles(cacUrlBaseVantorToolDesabonnement->isChecked(), lblUrlDesabonnement, &lblInfos[0], tx::PageDesinscription,
             tx::ExempleComplementDesabonnement);
    Libelles(cacUrlBaseVantorToolConfirmationDesabonnement->isChecked(), lblConfirmationDesabonnement, &lblInfos[3],
             tx::PageConfirmation, tx::ExempleComplementConfirmation);
}

// Stores each text as typed, with no check and without joining the base address: the flag saved
// beside a URL tells whether it is a complement or a complete address. An empty field is accepted.
bool TFenParamDesabonnement::ValideOk()
{
    valeurs_->UrlDesabonnement = plat::DepuisQString(edtUrlDesabonnement->text());
    valeurs_->UrlBaseVantorToolDesabonnement = cacUrlBaseVantorToolDesabonnement->isChecked();
    valeurs_->UrlConfirmationDesabonnement = plat::DepuisQString(edtUrlConfirmationDesabonnement->text());
    valeurs_->UrlBaseVantorToolConfirmationDesabonnement = cacUrlBaseVantorToolConfirmationDesabonnement->isChecked();
    return true;
}
