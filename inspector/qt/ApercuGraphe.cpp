/*
 * Draws a small sample chart from a chart record. Dessine builds a new QChart, applies the
 * record's title, background, shadow and legend, then asks Serie for a series that matches the
 * kind and adds it before the axes are made. The helpers return series filled with fixed figures,
 * not the record's data; the chart takes ownership when the series is added. The new chart then
 * replaces the shown one, which is deleted.
 */
#include "inspector/qt/ApercuGraphe.h"

#include <QtCharts/QAreaSeries>
#include <QtCharts/QBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QHorizontalBarSeries>
#include <QtCharts/QHorizontalStackedBarSeries>
#include <QtCharts/QLegend>
#include <QtCharts/QLineSeries>
#include <QtCharts/QPieSeries>
#include <QtCharts/QPolarChart>
#include <QtCharts/QScatterSeries>

#include "base/Identifiants.h"
#include "inspector/ProprietesGraphe.h"
#include "platform/qt/QtPlatform.h"
#include "zones/StructureGraphique.h"

namespace {

// Five samples; the loops that run to index 4 in Ligne and in the bubble branch rely on this
// count.
constexpr double Valeurs[] = {3, 5, 4, 7, 6};

// Red is in the low byte, blue in the third: 0xFF8000 gives red 0, green 128, blue 255.
QColor Couleur(std::int32_t c)
{
    return QColor(c & 255, (c >> 8) & 255, (c >> 16) & 255);
}

QAbstractSeries* Barres(bool horizontales)
{
    auto* jeu = new QBarSet(QString());
    for (double v : Valeurs)
        jeu->append(v);
    QAbstractBarSeries* s = horizontales ? static_cast<QAbstractBarSeries*>(new QHorizontalBarSeries)
                                         : static_cast<QAbstractBarSeries*>(new QBarSeries);
    s->append(jeu);
    return s;
}

QLineSeries* Ligne()
{
    auto* s = new QLineSeries;
    for (int i = 0; i < 5; ++i)
        s->append(i, Valeurs[i]);
    return s;
}

// trou is the relative size of the hole, 0 for a full disc; fraction is the share of the circle:
// 0.5 ends at 180 degrees, a half gauge.
QAbstractSeries* Secteurs(double trou, double fraction)
{
    auto* s = new QPieSeries;
    for (double v : Valeurs)
        s->append(QString(), v);
    s->setHoleSize(trou);
    s->setPieEndAngle(360 * fraction);
    return s;
}

// The progress bar: the value, then what is left to the objective.
QAbstractSeries* Progression()
{
    // The two sets add up to 100. fait goes in first because Dessine colours the front set.
    auto* fait = new QBarSet(QString());
    auto* reste = new QBarSet(QString());
    *fait << 65;
    *reste << 35;
    auto* s = new QHorizontalStackedBarSeries;
    s->append(fait);
    s->append(reste);
    return s;
}

// Centres each bar by stacking it on an invisible margin: for 4 out of 8 the margin is (8 - 4) / 2
// = 2, which leaves 2 on the other side.
QAbstractSeries* Entonnoir()
{
    auto* s = new QHorizontalStackedBarSeries;
    auto* marge = new QBarSet(QString());
    auto* valeur = new QBarSet(QString());
    for (double v : {8.0, 6.0, 4.0, 2.0}) {
        *marge << (8 - v) / 2;
        *valeur << v;
    }
    marge->setColor(Qt::transparent);
    marge->setBorderColor(Qt::transparent);
    s->append(marge);
    s->append(valeur);
    return s;
}

QAbstractSeries* Serie(const std::string& type, const std::string& sousType, bool horizontales)
{
    if (type == "Histogramme")
        return Barres(horizontales);
    if (type == "Courbe" || type == "Radar")
        return Ligne();
    if (type == "Aire") {
        // The area does not own its bounding line.
        QLineSeries* haut = Ligne();
        auto* aire = new QAreaSeries(haut);
        // Makes the area delete the line when it is deleted itself.
        haut->setParent(aire);
        return aire;
    }
    if (type == "Secteur" || type == "Donut")
        return Secteurs(type == "Donut" ? 0.4 : 0, 1);
    if (type == "Jauge")
        return Secteurs(0.6, sousType == "Type 3" ? 1 : 0.5);
    if (type == "Bulle") {
        auto* s = new QScatterSeries;
        for (int i = 0; i < 5; ++i)
            s->append(i, Valeurs[i]);
        return s;
    }
    if (type == "Progress")
        return Progression();
    if (type == "Funnel")
        return Entonnoir();
    return nullptr;
}

} // namespace

TApercuGraphe::TApercuGraphe(QWidget* parent) : QChartView(parent)
{
    setObjectName("Apercu");
    setMinimumSize(260, 200);
    setRenderHint(QPainter::Antialiasing);
}

void TApercuGraphe::Dessine(const TStructureGraphique& g)
{
    // The polar chart lays the line of Ligne round a circle, so "Radar" and "Courbe" can share one
    // series.
    QChart* chart = g.TypeGraphe == "Radar" ? new QPolarChart : new QChart;
    chart->setTitle(plat::VersQString(g.Titre));
    chart->setBackgroundBrush(Couleur(ConvertitHexaEnCouleur(g.CouleurFondGraphe.c_str())));
    chart->setDropShadowEnabled(g.Ombre);
    chart->legend()->setVisible(g.Legende != "Aucune" && !g.Legende.empty());
    static const std::pair<const char*, Qt::Alignment> positions[] = {
        {"Est", Qt::AlignRight}, {"Ouest", Qt::AlignLeft}, {"Nord", Qt::AlignTop}, {"Sud", Qt::AlignBottom}};
    for (const auto& [nom, alignement] : positions)
        if (g.Legende == nom)
            chart->legend()->setAlignment(alignement);
    if (QAbstractSeries* s = Serie(g.TypeGraphe, g.SousTypeGraphe, g.BarresHorizontales)) {
        chart->addSeries(s);
        if (g.TypeGraphe == "Progress") {
            const auto couleurs = graphe::LitCouleurJauge(g.CouleurJauge2);
            // The cast holds because "Progress" makes Serie return the stacked bars of
            // Progression.
            static_cast<QAbstractBarSeries*>(s)->barSets().front()->setColor(Couleur(couleurs[0].Couleur));
        }
        // Must follow addSeries: the axes are derived from the series already in the chart.
        chart->createDefaultAxes();
    }
    // setChart releases the previous chart to the caller, so it is deleted here, once the view has
    // stopped using it.
    QChart* ancien = this->chart();
    setChart(chart);
    delete ancien;
}

int TApercuGraphe::TypeSerie() const
{
    const QList<QAbstractSeries*> series = chart()->series();
    return series.isEmpty() ? -1 : static_cast<int>(series.front()->type());
}
