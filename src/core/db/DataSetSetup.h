#pragma once

#include <vector>

namespace novaprox {

class DataSet;
class Query;

/// Gives a dataset the standard options, and the fields that it has now their labels, visibility, formats and masks.
/// Without `aplicaDicionario` only the floating-point formats are set, and the labels and visibility of an open one.
void ConfiguraDataSet(DataSet& dataSet, bool aplicaDicionario);

/// Closes the queries of a data module and configures each with the dictionary.
void ConfiguraQueriesDataModule(const std::vector<Query*>& queries);

}  // namespace novaprox
