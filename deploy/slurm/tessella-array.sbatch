#!/bin/bash
# One task of an array per shard of a planned run. Submit with the run folder and the shard count
# (the same N for every submission, also when only some tasks are sent again):
#   sbatch --array=0-7 --export=ALL,RUN=/shared/runs/trip,SHARDS=8 tessella-array.sbatch
#   sbatch --array=2,5 --export=ALL,RUN=/shared/runs/trip,SHARDS=8 tessella-array.sbatch
#SBATCH --job-name=tessella
#SBATCH --cpus-per-task=2
#SBATCH --mem-per-cpu=1G
#SBATCH --output=%x-%A_%a.out
# Slurm requeues the task when its node fails; a requeued task skips the photos it had written.
#SBATCH --requeue
set -euo pipefail
: "${RUN:?set RUN to the run folder tessella-cli plan wrote}"
: "${SHARDS:?set SHARDS to the number of shards (the size of the array)}"

# Exit 0: shard done. 1: photos failed on their own (see tessella-cli report; retrying will not
# help). 2: the plan cannot be used as it is. 75: storage, memory or a signal stopped it: send the
# task again.
exec tessella-cli batch --manifest "$RUN" --shard "auto/$SHARDS" --jobs "${SLURM_CPUS_PER_TASK:-1}" --quiet
