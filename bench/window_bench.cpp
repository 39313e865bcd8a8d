// SPDX-License-Identifier: MIT
// A county event on the real window against a bare Qt box refilled with the same towns.
#include <benchmark/benchmark.h>

#include <QComboBox>
#include <QStringList>

#include "Unit1.h"
#include "postal/postal.h"
#include "table_reporter.h"
#include "vcl/qt/widgets.h"

namespace {

const char* const kCounties[] = {"屏東縣", "連江縣"};

QStringList TownsOf(const char* county) {
  QStringList towns;
  for (const postal::LookupEntry& town : postal::CountyTowns(*postal::FindCounty(county)))
    towns.append(QString::fromUtf8(town.name));
  return towns;
}

void BM_ComboBox1Change(benchmark::State& state) {
  TForm1 form(Application);
  vcl::qt::WidgetOf(form).show();
  std::size_t event = 0;
  for (auto _ : state) {
    form.ComboBox1->SetText(kCounties[event++ % 2]);
    form.ComboBox1Change(form.ComboBox1);
  }
}
BENCHMARK(BM_ComboBox1Change);

// Baseline: the least any window can do for the same event, a Qt box emptied and refilled.
void BM_BareComboBoxRefill(benchmark::State& state) {
  QComboBox box;
  box.setEditable(true);
  box.show();
  const QStringList towns[] = {TownsOf(kCounties[0]), TownsOf(kCounties[1])};
  std::size_t event = 0;
  for (auto _ : state) {
    box.clear();
    for (const QString& town : towns[event++ % 2]) box.addItem(town);
  }
}
BENCHMARK(BM_BareComboBoxRefill);

}  // namespace

int main(int argc, char** argv) {
  Application->Initialize();
  const int result = RunBenchmarks(argc, argv,
                                   {{"ComboBox1Change, 屏東縣 and 連江縣 in turn",
                                     "BM_ComboBox1Change", "BM_BareComboBoxRefill"}});
  Application->Shutdown();
  return result;
}
