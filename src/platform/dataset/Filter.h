#pragma once

#include <QString>

#include <memory>

#include "platform/db/ResultSet.h"

namespace novaprox {

class DataSet;

/// A condition that the rows of a dataset must meet. The language:
///
///     condition := condition OR condition | condition AND condition | NOT condition | ( condition )
///                | value comparison value | value [NOT] LIKE value | value [NOT] IN ( value, ... )
///                | value IS [NOT] NULL | a Boolean field | TRUE | FALSE
///     comparison := = | <> | != | < | <= | > | >=
///     value := a field | 'text' (a quote doubled inside) | a number such as -12 or 3.25 | TRUE | FALSE | NULL
///
/// A field is named as it is, or between [brackets] or "double quotes". Key words ignore letter case. In LIKE, "%"
/// stands for any run of characters and "_" for one; a field that holds no text is matched by its text. Texts compare
/// as texts; anything else is converted to the kind of the other side. A comparison with null is false.
class Filter {
public:
    /// Raises DataSetError for a condition that is not well formed, names no field of the dataset, or nests deeper
    /// than the evaluator allows. A blank condition matches every row.
    Filter(const QString& condition, const DataSet& dataSet);
    ~Filter();
    Filter(const Filter&) = delete;
    Filter& operator=(const Filter&) = delete;

    /// Raises DataSetError when a value cannot be converted for a comparison.
    bool matches(const Row& row, bool ignoreCase) const;

    /// The deepest nesting of parentheses and NOT.
    static constexpr int kMaxDepth = 100;

    struct Node;

private:
    std::unique_ptr<Node> root_;
};

}  // namespace novaprox
