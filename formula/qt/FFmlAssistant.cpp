/*
 * Runs function wizards: dialogs that gather a call's arguments and give back the text between its
 * brackets. The registry maps a call prefix to a factory; OuvreAssistant looks the prefix up, runs
 * the dialog it makes and completes the call from the returned text. Inside the dialog, an
 * argument button edits a copy of its argument in a nested formula editor, and OK reaches
 * ValideOk, which composes the pieces and writes the result only if nothing was refused.
 * Arguments, the buttons and the description's argument table share one index and must stay in
 * step.
 */
#include "formula/qt/FFmlAssistant.h"

#include <QPushButton>
#include <QVBoxLayout>
#include <functional>
#include <map>
#include <memory>

#include "formula/TextesDialogues.h"
#include "formula/qt/FDlgFml.h"
#include "formula/qt/FFmlAssistants.h"
#include "platform/Messages.h"
#include "platform/qt/QtPlatform.h"
#include "qrb/StructQRB.h"
#include "qrb/TypesTraitement.h"

// The description and the zone lists are held by reference or pointer, not copied, so they must
// outlive the dialog. The opening editor is null when the owner is not a TDlgFormule.
TFenFmlAssistant::TFenFmlAssistant(QWidget* proprietaire, std::string* retour, const TDescriptionAssistant& description,
                                   const TListeTabStrings* zonesEcran, const TListeTabStrings* zonesBDD,
                                   const TListeStrings* zonesAscii)
    : plat::TDialogueBase(proprietaire, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint), ZonesEcran(zonesEcran),
      ZonesBDD(zonesBDD), ZonesAscii(zonesAscii), description_(description), retour_(retour),
      editeurOuvrant_(qobject_cast<TDlgFormule*>(proprietaire))
{
    namespace Tx = textes::dialoguesfml;
    setObjectName(plat::VersQString(description.Classe));
    setWindowTitle(plat::VersQString(description.Titre));

    PanneauCentral = new QWidget(this);
    PanneauCentral->setObjectName(QStringLiteral("PanneauCentral"));
    auto* panneau = new QVBoxLayout(PanneauCentral);
    for (const TArgumentAssistant& argument : description.Arguments) {
        Arguments.emplace_back(argument.Initial);
        auto* bouton = new QPushButton(plat::VersQString(argument.Libelle));
        bouton->setObjectName(plat::VersQString(argument.Bouton));
        // Taken before the push, so the first button gets 0, and captured by value because it must
        // still point at the right entry of Arguments when the button is clicked.
        const int indice = static_cast<int>(boutons_.size());
        connect(bouton, &QPushButton::clicked, this, [this, indice] { OuvreArgument(indice); });
        boutons_.push_back(bouton);
        panneau->addWidget(bouton);
    }
    ZoneControles = new QVBoxLayout;
    panneau->addLayout(ZoneControles);
    panneau->addStretch(1);
    btnOK = new QPushButton(plat::VersQString(Tx::Ok));
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnAnnuler = new QPushButton(plat::VersQString(Tx::Annuler));
    btnAnnuler->setObjectName(QStringLiteral("btnAnnuler"));
    panneau->addLayout(plat::LigneBoutons({btnOK, btnAnnuler}));
    auto* principal = new QVBoxLayout(this);
    principal->setContentsMargins(0, 0, 0, 0);
    principal->addWidget(PanneauCentral);

    connect(btnOK, &QPushButton::clicked, this, &TFenFmlAssistant::btnOKClick);
    connect(btnAnnuler, &QPushButton::clicked, this, &QDialog::reject);
}

TFenFmlAssistant::~TFenFmlAssistant() = default;

QPushButton* TFenFmlAssistant::BoutonArgument(int indice) const
{
    return indice >= 0 && indice < static_cast<int>(boutons_.size()) ? boutons_[indice] : nullptr;
}

QPushButton* TFenFmlAssistant::BoutonArgument(std::string_view nom) const
{
    for (size_t i = 0; i < boutons_.size(); ++i)
        if (description_.Arguments[i].Bouton == nom)
            return boutons_[i];
    return nullptr;
}

void TFenFmlAssistant::OuvreArgument(int indice)
{
    if (indice < 0 || indice >= NombreArguments())
        return;
    // Cancelling the nested editor drops this copy: the argument keeps its text and
    // ArgumentModifie is not called.
    std::string copie = Arguments[indice];
    TDlgFormule editeur(this, &copie, ZonesEcran, ZonesBDD, ZonesAscii);
    if (editeurOuvrant_) {
        editeur.BlocTraitement = editeurOuvrant_->BlocTraitement;
        editeur.BlocContexte = editeurOuvrant_->BlocContexte;
        editeur.ModeStyle = editeurOuvrant_->ModeStyle;
    }
    if (!editeur.Execute())
        return;
    Arguments[indice] = std::move(copie);
    ArgumentModifie(indice);
}

void TFenFmlAssistant::Compose(TCompositionAppel& appel)
{
    std::vector<bool> ecrits;
    ecrits.reserve(boutons_.size());
    // isHidden tells whether the button itself was hidden; isVisible would also be false while the
    // dialog is not on screen, and would drop arguments that belong in the call.
    for (const QPushButton* bouton : boutons_)
        ecrits.push_back(!bouton->isHidden());
    ComposeArguments(appel, description_.Arguments, Arguments, ecrits);
}

bool TFenFmlAssistant::ValideOk()
{
    TCompositionAppel appel;
    Compose(appel);
    if (appel.EstRefusee()) {
        plat::Messages().Information(textes::dialoguesfml::TitreApplication, appel.Refus());
        return false;
    }
    if (retour_)
        *retour_ = appel.Texte();
    return true;
}

void TFenFmlAssistant::btnOKClick()
{
    accept();
}

namespace {

std::map<std::string, FabriqueAssistant, std::less<>>& Registre()
{
    // Built on first use with the standard wizards already in it, so a registration, however
    // early, lands on top of them and is not overwritten. std::less<> lets find take a string_view
    // without building a string.
    static std::map<std::string, FabriqueAssistant, std::less<>> registre = [] {
        std::map<std::string, FabriqueAssistant, std::less<>> r;
        for (auto& [appel, fabrique] : AssistantsStandard())
            r[appel] = std::move(fabrique);
        return r;
    }();
    return registre;
}

} // namespace

void InscritAssistant(std::string_view appel, FabriqueAssistant fabrique)
{
    Registre()[std::string(appel)] = std::move(fabrique);
}

void RetireAssistant(std::string_view appel)
{
    auto& registre = Registre();
    if (const auto it = registre.find(appel); it != registre.end())
        registre.erase(it);
}

ResultatAssistant OuvreAssistant(TDlgFormule& editeur, std::string& piece)
{
    const auto& registre = Registre();
    const auto it = registre.find(piece);
    // An empty factory counts as no wizard, and so does one that returns null below, as the
    // "#SousTotal[" factory does without a current document.
    if (it == registre.end() || !it->second)
        return ResultatAssistant::SansAssistant;
    std::string retour;
    // A wizard may also have the editor as its Qt parent; deleting it here detaches it from that
    // parent, so it is not deleted twice.
    const std::unique_ptr<plat::TDialogueBase> assistant(it->second(editeur, &retour));
    if (!assistant)
        return ResultatAssistant::SansAssistant;
    if (assistant->exec() != plat::TDialogueBase::ResultatOk)
        return ResultatAssistant::Annule;
    piece = CompleteAppel(piece, retour, editeur.ModeAgregats);
    return ResultatAssistant::Ok;
}

bool FormuleEcranOrdinaire(const TDlgFormule& editeur)
{
    return StructureQRBCourante && StructureQRBCourante->DonneTypePage() == PAGE_ECRAN && !editeur.ModeFiltreFixe;
}
