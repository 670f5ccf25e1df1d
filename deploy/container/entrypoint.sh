#!/bin/sh
# Runs one shard of a planned run in a container: tessella-cli batch --manifest "$RUN" --shard
# auto/"$SHARDS", with any further arguments. With the run folder and the photos on a shared
# volume nothing else is needed. With object storage, set (rclone remotes, see rclone config):
#   TESSELLA_REMOTE_RUN     where the run folder is kept: copied in before, the shard's report out after
#   TESSELLA_REMOTE_INPUT   the photos, copied to TESSELLA_INPUT (the folder the plan named)
#   TESSELLA_REMOTE_OUTPUT  where the outputs go, copied from TESSELLA_OUTPUT (the plan's --output-dir)
# A failure to copy out counts as the storage's failure (exit 75): the shard is worth running again.
set -eu
: "${RUN:?set RUN to the run folder}"
: "${SHARDS:?set SHARDS to the number of shards}"
SHARD=${JOB_COMPLETION_INDEX:-${SLURM_ARRAY_TASK_ID:-${AWS_BATCH_JOB_ARRAY_INDEX:-}}}

if [ -n "${TESSELLA_REMOTE_RUN:-}" ]; then
  rclone copy "$TESSELLA_REMOTE_RUN" "$RUN" || exit 75
fi
if [ -n "${TESSELLA_REMOTE_INPUT:-}" ]; then
  rclone copy "$TESSELLA_REMOTE_INPUT" "${TESSELLA_INPUT:?set TESSELLA_INPUT}" || exit 75
fi

status=0
tessella-cli batch --manifest "$RUN" --shard "auto/$SHARDS" "$@" || status=$?

if [ -n "${TESSELLA_REMOTE_OUTPUT:-}" ]; then
  rclone copy "${TESSELLA_OUTPUT:?set TESSELLA_OUTPUT}" "$TESSELLA_REMOTE_OUTPUT" || status=75
fi
if [ -n "${TESSELLA_REMOTE_RUN:-}" ]; then
  rclone copy "$RUN/reports" "$TESSELLA_REMOTE_RUN/reports" --include "shard-$SHARD.*" || status=75
fi
exit "$status"
