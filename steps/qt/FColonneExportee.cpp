#include "steps/qt/FColonneExportee.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "dossier/GestionnaireBDD.h"
#include "formula/qt/FDlgFml.h"
#include "inspector/qt/FFormatSpecifique.h"
#include "platform/Messages.h"
#include "platform/qt/QtPlatform.h"
#include "steps/PtesColonneExportees.h"
#include "steps/Textes.h"
#include "steps/qt/FAssistantAgenda.h"
#include "steps/qt/OutilsEditeurs.h"

using namespace outils_editeurs;
using namespace plat::litteraux;

TFenColonneExportee::TFenColonneExportee(QWidget* proprietaire, TPtesColonneExportees* colonne,
                                         const std::string& tables)
    : plat::TDialogueBase(proprietaire), Colonne(colonne)
{
    plat::TChargementDialogue chargement(*this);
    setObjectName(QStringLiteral("TFenColonneExportee"));
    setWindowTitle(plat::VersQString("Propriétés colonne exportée"_ansi));
    auto* v = new QVBoxLayout(this);
    grpTypeSource = Groupe(this, "grpTypeSource", "Type zone source", {"Colonne directe", "Formule"}, boutonsTypeSource);
    v->addWidget(grpTypeSource);
    auto* f = new QFormLayout;
    lblColonneDirecte = Libelle(this, "lblColonneDirecte", "Colonne directe : ");
    cboColonneDirecte = Liste(this, "cboColonneDirecte");
    f->addRow(lblColonneDirecte, cboColonneDirecte);
    btnFormule = Bouton(this, "btnFormule", "Formule");
    memoAfFormule = Memo(this, "memoAfFormule");
    f->addRow(btnFormule, memoAfFormule);
    edtEntete = Edit(this, "edtEntete");
    f->addRow(plat::VersQString("Entête :"_ansi), edtEntete);
    btnFormat = Bouton(this, "btnFormat", "Format exporté"_ansi);
    f->addRow(btnFormat);
    cacMemoHtml2Brut = Case(this, "cacMemoHtml2Brut", "Conversion texte html vers texte brut");
    f->addRow(cacMemoHtml2Brut);
    v->addLayout(f);
    btnOK = Bouton(this, "btnOK", "OK");
    btnAnnuler = Bouton(this, "btnAnnuler", "Annuler");
    v->addLayout(plat::LigneBoutons({btnOK, btnAnnuler}));
    connect(btnOK, &QPushButton::clicked, this, &TFenColonneExportee::accept);
    connect(btnAnnuler, &QPushButton::clicked, this, &TFenColonneExportee::reject);
    connect(btnFormule, &QPushButton::clicked, this, &TFenColonneExportee::btnFormuleClick);
    connect(btnFormat, &QPushButton::clicked, this, &TFenColonneExportee::btnFormatClick);
    connect(boutonsTypeSource, &QButtonGroup::idClicked, this, [this] { if (!EnChargement()) ActualiseTypeSource(); });

    ChampsDetailles(tables, Champs);
    QStringList noms;
    for (int i = 0; i < Champs.DonneNombre(); ++i)
        if (const std::string* n = Champs.DonneCellule(i, 0))
            noms << plat::VersQString(*n);
    noms.sort();
    cboColonneDirecte->addItems(noms);
    cboColonneDirecte->setMaxVisibleItems(15);
    Selectionne(cboColonneDirecte, Colonne->ChampSource);
    // A kind the plain form does not offer shows as a formula.
    boutonsTypeSource->button(Colonne->TypeSource == 0 ? 0 : 1)->setChecked(true);
    FixeTexte(edtEntete, Colonne->Entete);
    cacMemoHtml2Brut->setChecked(Colonne->ConversionMemoHtml2BrutOk);
    ActualiseTypeSource();
}

void TFenColonneExportee::ActualiseTypeSource()
{
    const bool direct = boutonsTypeSource->checkedId() == 0;
    lblColonneDirecte->setVisible(direct);
    cboColonneDirecte->setVisible(direct);
    btnFormule->setVisible(!direct);
    memoAfFormule->setVisible(!direct);
    if (!direct)
        AfficheMemoUneLigne(memoAfFormule, Colonne->FormuleSource);
}

void TFenColonneExportee::btnFormuleClick()
{
    EditeFormule(this, Colonne->FormuleSource, nullptr, &Champs, memoAfFormule);
}

void TFenColonneExportee::btnFormatClick()
{
    std::string format = Colonne->Format;
    const TChampBDD* champ = boutonsTypeSource->checkedId() == 0 && GestionnaireBDD
                                 ? GestionnaireBDD->ChercheChamp(TexteSelectionne(cboColonneDirecte))
                                 : nullptr;
    TFenFormatSpecifique dlg(this, "", champ, &format);
    if (dlg.exec() == QDialog::Accepted)
        Colonne->Format = format;
}

bool TFenColonneExportee::ValideOk()
{
    if (edtEntete->text().isEmpty()) {
        plat::Messages().Information("", textes::steps::EnteteObligatoire);
        return false;
    }
    const int type = boutonsTypeSource->checkedId() == 0 ? 0 : 1;
    Colonne->FormuleExcel.clear();
    if (type == 0)
        Colonne->FormuleSource.clear();
    Colonne->ConversionMemoHtml2BrutOk = cacMemoHtml2Brut->isChecked();
    Colonne->Entete = plat::DepuisQString(edtEntete->text());
    Colonne->TypeSource = static_cast<std::int16_t>(type);
    Colonne->ChampSource = TexteSelectionne(cboColonneDirecte);
    Colonne->TailleFixe = "10";
    return true;
}
