// The directory listing model: records, reading, sorting, matching, selection, paths and texts.
#pragma once

#include "panels/listing_filter.h"
#include "panels/listing_format.h"
#include "panels/listing_paths.h"
#include "panels/listing_read.h"
#include "panels/listing_records.h"
#include "panels/listing_selection.h"
#include "panels/listing_sort.h"
#include "panels/template_match.h"
