/*
 * Lets the user choose one login page for each of three device kinds. The constructor settles the
 * settings object and the file manager, fills three lists with the same file names and selects the
 * current pages; ValideOk copies the three choices back into the settings object. Nothing is
 * written to disk here. Without a settings object the dialog still opens, but it selects nothing
 * and stores nothing.
 */
#include "shell/qt/FenPanneauLogin.h"

#include <QComboBox>
#include <QFormLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include <string>
#include <vector>

#include "base/ListeStrings.h"
#include "designer/GestionnaireFenetrePerso.h"
#include "dossier/ParamGeneraux.h"
#include "platform/qt/QtPlatform.h"
#include "shell/TextesPanneaux.h"
#include "shell/qt/ListesDialogues.h"

namespace tx = textes::panneaux;
using namespace dlg;

namespace {
// Panel type handed to ListeFichiersQRB, so that the lists offer login pages only.
constexpr int PanneauLogin = 5;
}

TFenPanneauLogin::TFenPanneauLogin(QWidget* proprietaire, TParamGeneraux* param,
                                   TGestionnaireFenetrePerso* gestionnaire)
    : TDialogueBase(proprietaire), param_(param ? param : ParamGeneraux)
{
    // The global can be null as well, which is why the pointer is tested again before the files
    // are listed.
    if (!gestionnaire)
        gestionnaire = GestionnaireFenetrePerso;
    setWindowTitle(plat::VersQString(tx::TitrePageLogin));
    cboPageLoginPC = new QComboBox(this);
    cboPageLoginPC->setObjectName("cboPageLoginPC");
    cboPageLoginSMARTPHONE = new QComboBox(this);
    cboPageLoginSMARTPHONE->setObjectName("cboPageLoginSMARTPHONE");
    cboPageLoginTABLETTE = new QComboBox(this);
    cboPageLoginTABLETTE->setObjectName("cboPageLoginTABLETTE");
    btnOk = new QPushButton(plat::VersQString(tx::Ok), this);
    btnOk->setObjectName("btnOk");
    btnAnnuler = new QPushButton(plat::VersQString(tx::Annuler), this);
    btnAnnuler->setObjectName("btnAnnuler");
    btnOk->setDefault(true);
    auto* grille = new QFormLayout;
    grille->addRow(plat::VersQString(tx::PageLoginPC), cboPageLoginPC);
    grille->addRow(plat::VersQString(tx::PageLoginSmartphone), cboPageLoginSMARTPHONE);
    grille->addRow(plat::VersQString(tx::PageLoginTablette), cboPageLoginTABLETTE);
    auto* principal = new QVBoxLayout(this);
    principal->addLayout(grille);
    principal->addLayout(plat::LigneBoutons({btnOk, btnAnnuler}));
    connect(btnOk, &QPushButton::clicked, this, &TFenPanneauLogin::accept);
    connect(btnAnnuler, &QPushButton::clicked, this, &TFenPanneauLogin::reject);

    // Covers the filling and the selections below, up to the end of the constructor.
    plat::TChargementDialogue chargement(*this);
    TListeStrings fichiers;
    if (gestionnaire)
        gestionnaire->ListeFichiersQRB(fichiers, PanneauLogin);
    const std::vector<std::string> noms = DonneChaines(fichiers);
    for (QComboBox* liste : {cboPageLoginPC, cboPageLoginSMARTPHONE, cboPageLoginTABLETTE}) {
        liste->setMinimumWidth(280);
        // The empty entry comes first in each list, so that a device kind can be left without a
        // login page, and it is there even when no file was found.
        AjouteEntree(liste, std::string());
        for (const auto& n : noms)
            AjouteEntree(liste, n);
    }
    // Selecting looks for an entry already in the list, so this has to follow the filling. Each
    // list is paired with its own field here and again in ValideOk; change both together.
    if (param_) {
        SelectionneEntree(cboPageLoginPC, param_->PageLogin);
        SelectionneEntree(cboPageLoginSMARTPHONE, param_->PageLoginMOBILE);
        SelectionneEntree(cboPageLoginTABLETTE, param_->PageLoginTABLETTE);
    }
}

bool TFenPanneauLogin::ValideOk()
{
    // Replaces all three fields, including those the user did not touch.
    if (param_) {
        param_->PageLogin = EntreeChoisie(cboPageLoginPC);
        param_->PageLoginMOBILE = EntreeChoisie(cboPageLoginSMARTPHONE);
        param_->PageLoginTABLETTE = EntreeChoisie(cboPageLoginTABLETTE);
    }
    return true;
}
