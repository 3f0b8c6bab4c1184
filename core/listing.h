// The directory listing model: records, reading, sorting, matching, selection, paths and texts.
#pragma once

#include "core/listing_filter.h"
#include "core/listing_format.h"
#include "core/listing_paths.h"
#include "core/listing_read.h"
#include "core/listing_records.h"
#include "core/listing_selection.h"
#include "core/listing_sort.h"
#include "core/template_match.h"
