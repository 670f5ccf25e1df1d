  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
#  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
!  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
/  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
u  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
s  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
r  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
/  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
b  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
i  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
n  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
/  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
e  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
n  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
v  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
b  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
a  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
s  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
h  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }

  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
#  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
R  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
u  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
n  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
s  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
e  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
v  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
e  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
r  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
y  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
f  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
u  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
z  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
z  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
t  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
a  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
r  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
g  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
e  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
t  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
f  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
o  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
r  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
t  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
h  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
e  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
g  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
i  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
v  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
e  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
n  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
n  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
u  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
m  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
b  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
e  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
r  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
o  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
f  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
s  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
e  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
c  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
o  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
n  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
d  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
s  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
e  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
a  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
c  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
h  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
,  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
o  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
n  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
e  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
a  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
f  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
t  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
e  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
r  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
t  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
h  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
e  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
o  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
t  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
h  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
e  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
r  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
,  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
e  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
a  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
c  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
h  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
f  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
r  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
o  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
m  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
a  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }

  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
#  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
f  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
r  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
e  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
s  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
h  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
c  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
o  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
p  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
y  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
o  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
f  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
i  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
t  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
s  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
s  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
e  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
e  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
d  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
c  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
o  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
r  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
p  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
u  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
s  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
(  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
f  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
u  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
z  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
z  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
/  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
c  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
o  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
r  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
p  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
u  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
s  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
/  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
N  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
A  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
M  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
E  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
,  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
p  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
l  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
u  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
s  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
t  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
h  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
e  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
f  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
r  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
a  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
m  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
e  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
s  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
e  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
e  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
d  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
s  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
a  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
n  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
d  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
b  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
u  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
n  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
d  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
l  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
e  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
d  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
f  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
r  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
a  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
m  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
e  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
s  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
f  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
o  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
r  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }

  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
#  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
t  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
h  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
e  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
f  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
r  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
a  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
m  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
e  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
r  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
e  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
a  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
d  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
e  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
r  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
s  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
)  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
.  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
S  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
t  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
o  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
p  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
s  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
a  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
t  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
t  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
h  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
e  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
f  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
i  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
r  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
s  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
t  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
t  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
a  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
r  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
g  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
e  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
t  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
t  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
h  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
a  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
t  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
f  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
i  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
n  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
d  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
s  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
a  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
c  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
r  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
a  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
s  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
h  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
,  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
l  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
e  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
a  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
k  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
o  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
r  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
t  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
i  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
m  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
e  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
o  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
u  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
t  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
.  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }

  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
#  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
U  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
s  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
a  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
g  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
e  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
:  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
f  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
u  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
z  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
z  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
/  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
r  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
u  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
n  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
_  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
a  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
l  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
l  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
.  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
s  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
h  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
B  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
U  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
I  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
L  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
D  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
_  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
D  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
I  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
R  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
S  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
E  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
C  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
O  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
N  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
D  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
S  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
[  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
T  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
A  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
R  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
G  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
E  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
T  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
.  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
.  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
.  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
]  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }

  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
s  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
e  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
t  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
-  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
e  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
u  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
o  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
p  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
i  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
p  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
e  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
f  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
a  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
i  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
l  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }

  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
c  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
d  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
"  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
$  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
(  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
d  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
i  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
r  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
n  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
a  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
m  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
e  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
"  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
$  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
0  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
"  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
)  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
/  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
.  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
.  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
"  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }

  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
B  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
U  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
I  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
L  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
D  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
_  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
D  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
I  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
R  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
=  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
$  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
{  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
1  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
:  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
-  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
b  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
u  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
i  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
l  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
d  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
-  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
f  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
u  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
z  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
z  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
}  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }

  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
S  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
E  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
C  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
O  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
N  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
D  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
S  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
_  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
E  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
A  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
C  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
H  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
=  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
$  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
{  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
2  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
:  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
-  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
1  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
2  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
0  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
}  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }

  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
s  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
h  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
i  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
f  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
t  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
$  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
(  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
(  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
$  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
#  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
>  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
2  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
?  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
2  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
:  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
$  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
#  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
)  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
)  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }

  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
T  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
A  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
R  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
G  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
E  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
T  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
S  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
=  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
(  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
"  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
$  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
@  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
"  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
)  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }

  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
[  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
$  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
{  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
#  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
T  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
A  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
R  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
G  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
E  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
T  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
S  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
[  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
@  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
]  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
}  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
-  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
g  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
t  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
0  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
]  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
|  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
|  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
T  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
A  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
R  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
G  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
E  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
T  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
S  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
=  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
(  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
f  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
r  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
a  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
m  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
e  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
_  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
f  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
i  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
l  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
e  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
s  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
w  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
m  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
t  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
_  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
f  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
i  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
l  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
e  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
c  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
h  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
a  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
i  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
n  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
_  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
f  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
i  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
l  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
e  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
w  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
i  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
d  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
g  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
e  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
t  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
_  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
m  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
a  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
r  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
k  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
u  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
p  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
m  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
a  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
c  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
r  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
o  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
_  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
e  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
x  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
p  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
a  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
n  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
d  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
i  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
m  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
a  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
g  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
e  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
_  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
l  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
o  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
a  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
d  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
)  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }

  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
e  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
x  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
p  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
o  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
r  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
t  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
Q  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
T  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
_  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
Q  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
P  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
A  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
_  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
P  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
L  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
A  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
T  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
F  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
O  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
R  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
M  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
=  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
o  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
f  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
f  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
s  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
c  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
r  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
e  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
e  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
n  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }

  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
f  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
o  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
r  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
n  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
a  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
m  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
e  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
i  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
n  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
"  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
$  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
{  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
T  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
A  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
R  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
G  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
E  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
T  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
S  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
[  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
@  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
]  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
}  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
"  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
;  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
d  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
o  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }

  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
c  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
o  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
r  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
p  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
u  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
s  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
=  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
$  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
(  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
m  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
k  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
t  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
e  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
m  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
p  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
-  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
d  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
)  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }

  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
i  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
f  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
[  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
"  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
$  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
n  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
a  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
m  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
e  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
"  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
=  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
f  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
r  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
a  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
m  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
e  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
_  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
f  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
i  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
l  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
e  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
s  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
]  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
;  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
t  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
h  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
e  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
n  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }

  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
"  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
$  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
B  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
U  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
I  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
L  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
D  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
_  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
D  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
I  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
R  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
/  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
b  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
i  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
n  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
/  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
f  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
u  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
z  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
z  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
_  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
f  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
r  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
a  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
m  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
e  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
_  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
s  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
e  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
e  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
d  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
s  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
"  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
"  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
$  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
c  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
o  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
r  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
p  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
u  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
s  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
"  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }

  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
f  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
o  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
r  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
f  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
i  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
n  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
r  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
e  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
s  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
o  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
u  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
r  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
c  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
e  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
s  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
/  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
R  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
e  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
s  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
o  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
u  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
r  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
c  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
e  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
s  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
/  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
F  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
r  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
a  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
m  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
e  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
s  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
/  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
S  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
c  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
a  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
l  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
a  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
b  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
l  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
e  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
/  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
*  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
.  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
i  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
n  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
i  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
;  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
d  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
o  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }

  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
{  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
p  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
r  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
i  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
n  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
t  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
f  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
'  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
\  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
x  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
0  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
2  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
'  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
;  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
c  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
a  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
t  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
"  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
$  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
f  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
"  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
;  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
}  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
>  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
"  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
$  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
c  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
o  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
r  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
p  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
u  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
s  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
/  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
$  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
(  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
b  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
a  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
s  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
e  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
n  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
a  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
m  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
e  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
"  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
$  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
f  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
"  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
.  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
i  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
n  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
i  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
)  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
.  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
s  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
e  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
e  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
d  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
"  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }

  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
d  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
o  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
n  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
e  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }

  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
f  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
o  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
r  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
f  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
i  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
n  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
r  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
e  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
s  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
o  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
u  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
r  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
c  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
e  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
s  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
/  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
R  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
e  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
s  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
o  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
u  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
r  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
c  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
e  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
s  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
/  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
F  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
r  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
a  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
m  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
e  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
s  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
/  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
F  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
i  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
x  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
e  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
d  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
/  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
*  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
.  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
n  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
l  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
f  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
2  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
;  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
d  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
o  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }

  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
{  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
p  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
r  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
i  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
n  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
t  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
f  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
'  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
\  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
x  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
0  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
1  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
'  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
;  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
c  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
a  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
t  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
"  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
$  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
f  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
"  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
;  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
}  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
>  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
"  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
$  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
c  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
o  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
r  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
p  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
u  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
s  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
/  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
$  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
(  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
b  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
a  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
s  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
e  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
n  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
a  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
m  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
e  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
"  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
$  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
f  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
"  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
.  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
n  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
l  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
f  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
2  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
)  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
.  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
s  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
e  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
e  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
d  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
"  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }

  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
d  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
o  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
n  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
e  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }

  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
e  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
x  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
t  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
r  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
a  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
=  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
(  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
-  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
d  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
i  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
c  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
t  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
=  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
f  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
u  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
z  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
z  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
/  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
f  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
r  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
a  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
m  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
e  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
_  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
f  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
i  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
l  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
e  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
s  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
.  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
d  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
i  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
c  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
t  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
)  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }

  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
e  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
l  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
s  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
e  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }

  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
c  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
p  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
f  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
u  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
z  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
z  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
/  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
c  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
o  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
r  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
p  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
u  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
s  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
/  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
"  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
$  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
n  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
a  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
m  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
e  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
"  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
/  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
*  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
"  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
$  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
c  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
o  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
r  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
p  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
u  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
s  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
"  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
/  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }

  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
e  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
x  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
t  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
r  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
a  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
=  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
(  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
)  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }

  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
f  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
i  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }

  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
e  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
c  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
h  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
o  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
"  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
=  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
=  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
f  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
u  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
z  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
z  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
_  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
$  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
n  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
a  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
m  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
e  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
f  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
o  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
r  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
$  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
{  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
S  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
E  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
C  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
O  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
N  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
D  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
S  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
_  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
E  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
A  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
C  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
H  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
}  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
s  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
"  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }

  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
"  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
$  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
B  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
U  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
I  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
L  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
D  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
_  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
D  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
I  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
R  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
/  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
b  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
i  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
n  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
/  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
f  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
u  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
z  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
z  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
_  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
$  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
n  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
a  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
m  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
e  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
"  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
"  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
$  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
c  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
o  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
r  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
p  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
u  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
s  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
"  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
"  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
$  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
{  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
e  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
x  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
t  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
r  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
a  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
[  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
@  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
]  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
}  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
"  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
-  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
m  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
a  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
x  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
_  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
t  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
o  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
t  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
a  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
l  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
_  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
t  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
i  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
m  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
e  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
=  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
"  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
$  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
S  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
E  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
C  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
O  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
N  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
D  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
S  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
_  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
E  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
A  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
C  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
H  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
"  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
\  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }

  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
-  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
m  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
a  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
x  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
_  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
l  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
e  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
n  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
=  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
6  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
5  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
5  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
3  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
6  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
-  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
t  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
i  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
m  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
e  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
o  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
u  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
t  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
=  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
2  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
0  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
-  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
r  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
s  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
s  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
_  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
l  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
i  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
m  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
i  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
t  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
_  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
m  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
b  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
=  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
3  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
0  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
7  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
2  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
-  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
p  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
r  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
i  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
n  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
t  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
_  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
f  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
i  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
n  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
a  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
l  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
_  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
s  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
t  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
a  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
t  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
s  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
=  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
1  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
2  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
>  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
&  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
1  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
|  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
t  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
a  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
i  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
l  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
-  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
n  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
1  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
2  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }

  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
s  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
t  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
a  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
t  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
u  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
s  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
=  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
$  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
{  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
P  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
I  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
P  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
E  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
S  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
T  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
A  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
T  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
U  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
S  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
[  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
0  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
]  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
}  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }

  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
r  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
m  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
-  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
r  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
f  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
"  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
$  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
c  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
o  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
r  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
p  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
u  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
s  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
"  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }

  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
[  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
"  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
$  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
s  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
t  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
a  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
t  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
u  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
s  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
"  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
-  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
e  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
q  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
0  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
]  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
|  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
|  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
{  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
e  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
c  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
h  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
o  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
"  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
f  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
u  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
z  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
z  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
_  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
$  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
n  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
a  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
m  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
e  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
f  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
o  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
u  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
n  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
d  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
a  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
f  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
a  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
u  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
l  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
t  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
(  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
e  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
x  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
i  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
t  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
$  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
s  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
t  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
a  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
t  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
u  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
s  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
)  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
"  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
;  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
e  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
x  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
i  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
t  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
"  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
$  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
s  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
t  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
a  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
t  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
u  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
s  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
"  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
;  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
   echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
}  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }

  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
d  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
o  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
n  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
e  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }

  echo "== fuzz_$name for ${SECONDS_EACH} s"
  mkdir -p "$BUILD_DIR/fuzz-findings"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
